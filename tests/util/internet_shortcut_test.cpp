#include "util/internet_shortcut.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(content);
  return path;
}
}  // namespace

TEST(InternetShortcutTest, TheTargetComesFromItsOwnSectionOnly) {
  QTemporaryDir dir;
  struct TCase {
    const char* Content;
    const char* Target;
  };
  const TCase cases[] = {
      {"[InternetShortcut]\r\nURL=https://example.org/a?b=c\r\n", "https://example.org/a?b=c"},
      {"[Other]\nURL=https://wrong.example/\n[internetshortcut]\n url = https://right.example/ \n", "https://right.example/"},
      {"URL=https://outside.example/\n", ""},
      {"[InternetShortcut]\nIconIndex=0\n", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ShortcutTarget(WriteFile(dir, "s.url", c.Content)), QString::fromUtf8(c.Target)) << c.Content;
  EXPECT_EQ(ShortcutTarget(dir.filePath("missing.url")), QString());
  const QString shortcut = WriteFile(dir, "Site.url", "[InternetShortcut]\nURL=https://site.example/\n");
  EXPECT_EQ(WithShortcutResolved(shortcut), "https://site.example/");
  EXPECT_EQ(WithShortcutResolved(dir.filePath("gone.url")), dir.filePath("gone.url")) << "no file: the text itself";
  EXPECT_EQ(WithShortcutResolved("https://example.org/"), "https://example.org/");
  EXPECT_TRUE(IsInternetShortcut("/x/Page.URL"));
  EXPECT_FALSE(IsInternetShortcut("/x/page.html"));
}
