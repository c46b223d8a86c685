/*
 * Checks reading, resolving and writing of shortcut files, using real files in a temporary folder
 * where a path is needed. Text edits are tested first on plain strings through
 * ShortcutTextWithTarget, then a write followed by a read shows that both sides agree on the
 * format.
 */
#include "util/internet_shortcut.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "util/errors.h"

namespace {
// Opening for writing empties an existing file, so one name can serve several cases. The file is
// closed on return, which puts the bytes on disk before the caller reads them.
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
  // Section and key names match in any case and blanks around the value are dropped. A URL line
  // outside the section doesn't count, and an "=" inside the address stays.
  const TCase cases[] = {
      {"[InternetShortcut]\r\nURL=https://example.org/a?b=c\r\n", "https://example.org/a?b=c"},
      {"[Other]\nURL=https://wrong.example/\n[internetshortcut]\n url = https://right.example/ \n", "https://right.example/"},
      {"URL=https://outside.example/\n", ""},
      {"[InternetShortcut]\nIconIndex=0\n", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ShortcutTarget(WriteFile(dir, "s.url", c.Content)), QString::fromUtf8(c.Target)) << c.Content;
  // A missing file reads as an empty target and doesn't throw.
  EXPECT_EQ(ShortcutTarget(dir.filePath("missing.url")), QString());
  const QString shortcut = WriteFile(dir, "Site.url", "[InternetShortcut]\nURL=https://site.example/\n");
  EXPECT_EQ(WithShortcutResolved(shortcut), "https://site.example/");
  EXPECT_EQ(WithShortcutResolved(dir.filePath("gone.url")), dir.filePath("gone.url")) << "no file: the text itself";
  EXPECT_EQ(WithShortcutResolved("https://example.org/"), "https://example.org/");
  EXPECT_TRUE(IsInternetShortcut("/x/Page.URL"));
  EXPECT_FALSE(IsInternetShortcut("/x/page.html"));
}

// Setting the target keeps the file's other values and never lets the
// address add lines of its own.
TEST(InternetShortcutTest, WritingTheTargetKeepsTheRestAndEscapesLineBreaks) {
  struct TCase {
    const char* Name;
    const char* Existing;
    const char* Url;
    const char* Expected;
  };
  // Line ends come out as CRLF even where the input had LF. An existing URL line is replaced where
  // it stands; otherwise one is added to the section, or a new section goes at the end. Line
  // breaks in the address become %0D and %0A, so "[Evil]" remains part of the value and starts no
  // section.
  const TCase cases[] = {
      {"new file", "", "https://a.example/", "[InternetShortcut]\r\nURL=https://a.example/\r\n"},
      {"replaced in place", "[InternetShortcut]\nIconIndex=1\nURL=http://old/\n[Extra]\nX=1\n", "http://new/",
       "[InternetShortcut]\r\nIconIndex=1\r\nURL=http://new/\r\n[Extra]\r\nX=1\r\n"},
      {"section without URL", "[InternetShortcut]\nIconIndex=1\n", "http://new/",
       "[InternetShortcut]\r\nIconIndex=1\r\nURL=http://new/\r\n"},
      {"other section only", "[Other]\nURL=http://keep/\n", "http://new/",
       "[Other]\r\nURL=http://keep/\r\n[InternetShortcut]\r\nURL=http://new/\r\n"},
      {"hostile address", "", "http://a/\r\n[Evil]\nURL=http://b/",
       "[InternetShortcut]\r\nURL=http://a/%0D%0A[Evil]%0AURL=http://b/\r\n"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ShortcutTextWithTarget(c.Existing, c.Url).toStdString(), std::string(c.Expected)) << c.Name;

  QTemporaryDir dir;
  const QString path = dir.filePath("Site.url");
  WriteInternetShortcut(path, "https://site.example/");
  EXPECT_EQ(ShortcutTarget(path), "https://site.example/");
  // The parent folder is not created: writing into a missing one throws.
  EXPECT_THROW(WriteInternetShortcut(dir.filePath("missing/Site.url"), "http://x/"), EFileError);
}
