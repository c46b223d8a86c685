/*
 * Checks how a saved link gets its file name, from the title or, when that leaves nothing usable,
 * from the host, and what the shortcut file holds.
 */
#include <gtest/gtest.h>

#include "address/link_shortcut.h"

TEST(ShortcutFileName, IsMadeFromTheTitle) {
  const struct {
    const char* Name;
    QString Title;
    QString File;
  } cases[] = {
      {"letters, digits and blanks stay", "Qt 6: Widgets & more!", "Qt 6 Widgets  more.url"},
      {"an address as title: its last part", "http://a.test/docs/page.html", "page.html.url"},
      {"backslash counts too", "see //x\\y\\name", "name.url"},
      {"nothing left: the host", "???", "a.test.url"},
      {"a title that names a folder", "http://a.test/..", "a.test.url"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortcutFileName(c.Title, "http://a.test/docs/page.html"), c.File) << c.Name;
  // With no title and no host in the address, a fixed name is the last resort.
  EXPECT_EQ(ShortcutFileName("", "about:blank"), "Shortcut.url");
  EXPECT_EQ(ShortcutFileText("http://a.test/"), QByteArray("[InternetShortcut]\r\nURL=http://a.test/\r\n"));
}
