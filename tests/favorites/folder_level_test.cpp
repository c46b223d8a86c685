/*
 * Checks how a folder on disk becomes a list of menu entries, and how the hints of such entries
 * become the steps that open them all. Described turns an entry list into one line of text per
 * entry, so order, kind, caption and hint are compared together. Each test builds its own
 * temporary folder and takes the expected paths from it.
 */
#include "favorites/folder_level.h"

#include <gtest/gtest.h>

#include "favorites_fixture.h"

namespace {
QStringList Described(const QList<TFolderEntry>& entries) {
  QStringList lines;
  for (const TFolderEntry& e : entries) {
    switch (e.Kind) {
      case TEntryKind::OpenAll: lines << "[open all] " + e.Hint; break;
      case TEntryKind::Separator: lines << "-"; break;
      case TEntryKind::Folder: lines << "[" + e.Caption + "] " + e.Hint; break;
      // The line break between name and target in a links form hint is shown as |, which keeps one
      // entry on one line.
      case TEntryKind::File: lines << e.Caption + " -> " + QString(e.Hint).replace("\r\n", "|"); break;
    }
  }
  return lines;
}
}  // namespace

// The fixture of the menus: a name with "&", a long name, a file that is not
// a shortcut, an empty folder and a hidden file.
TEST(FolderLevelTest, MenuEntriesAreFoldersThenFilesWithMenuCaptions) {
  TFavoritesFixture fav;
  // 21 + 8 + 21 = 50 characters. The expected caption keeps 21 at each end around three dots, 45
  // in all, and the hint still has the whole address.
  const QString fifty = QString(21, 'a') + QString(8, 'm') + QString(21, 'z');
  fav.Shortcut("AT&T.url", "http://att.example/");
  fav.Shortcut(fifty + ".url", "http://long.example/");
  fav.Shortcut("banks.url", "http://bank.example/");
  const QString readme = fav.File("readme.html", "<p>hi</p>");
  fav.File(".hidden.url", "[InternetShortcut]\nURL=http://hidden/\n");
  fav.File("no-url.url", "[InternetShortcut]\n");
  fav.Folder("Empty");
  fav.Folder("a folder");

  // The order ignores letter case: "a folder" comes before "Empty", which plain character codes
  // would reverse. The & is doubled because a menu takes a single one as the mark of an access
  // key. A file that is no shortcut has its own path as the hint, and a shortcut without an
  // address stays with an empty one.
  const QString expected = QStringList({
      "[a folder] ",
      "[Empty] ",
      QString(21, 'a') + "..." + QString(21, 'z') + " -> http://long.example/",
      "AT&&T -> http://att.example/",
      "banks -> http://bank.example/",
      "no-url -> ",
      "readme -> " + readme,
  }).join('\n');
  EXPECT_EQ(Described(ReadFolderLevel(fav.Root(), {})).join('\n').toStdString(), expected.toStdString());

  // Even an empty folder gets the open all entry and its separator when they are asked for.
  const QList<TFolderEntry> withOpenAll = ReadFolderLevel(fav.Path("Empty"), {.ShowOpenAll = true});
  EXPECT_EQ(Described(withOpenAll), QStringList({"[open all] " + fav.Path("Empty"), "-"}));
  EXPECT_EQ(Described(ReadFolderLevel(fav.Path("gone"), {})), QStringList());
}

// The links bar's form: targets after the name as it is.
TEST(FolderLevelTest, LinksFormCarriesCaptionAndTargetInTheHint) {
  TFavoritesFixture fav;
  fav.Folder("News");
  fav.Shortcut("Home.url", "http://home.example/");
  fav.Shortcut("My Site.url", "http://my.example/");
  fav.Shortcut("R&D.url", "http://rd.example/");
  // Only the caption doubles the &; the name inside the hint stays R&D.
  EXPECT_EQ(Described(ReadFolderLevel(fav.Root(), {.ShowOpenAll = true, .LinksForm = true})),
            QStringList({"[open all] " + fav.Root(), "-", "[News] " + fav.Path("News"),
                         "Home -> Home|http://home.example/", "My Site -> My Site|http://my.example/",
                         "R&&D -> R&D|http://rd.example/"}));
  EXPECT_EQ(LaunchTarget("My Site\r\nhttp://my.example/"), "http://my.example/");
  // Just the first line break parts name from target, so a later one stays in the target. A hint
  // without a break is the target itself.
  EXPECT_EQ(LaunchTarget("a\r\nb\r\nc"), "b\r\nc");
  EXPECT_EQ(LaunchTarget("http://plain/"), "http://plain/");
}

TEST(FolderLevelTest, OpenAllUsesAnIdleBlankTabForTheFirstEntryOnly) {
  TFavoritesFixture fav;
  const QString file = fav.File("page.html", "x");
  const QString folder = fav.Folder("Sub");
  const QList<QString> three = {"http://a/", "http://b/", "http://c/"};
  struct TCase {
    const char* Name;
    QList<QString> Hints;
    bool IdleBlank;
    QStringList Expected;  // target, "file" / "tab" / "active"
  };
  // The blank tab belongs to the first hint, not to the first step. A folder or an empty hint
  // gives no step but still uses up that turn, so the address after it opens in a new tab.
  const TCase cases[] = {
      {"idle blank tab", three, true, {"http://a/ active", "http://b/ tab", "http://c/ tab"}},
      {"busy tab", three, false, {"http://a/ tab", "http://b/ tab", "http://c/ tab"}},
      {"folder first still takes the blank tab's turn", {folder, "My\r\nhttp://m/"}, true, {"http://m/ tab"}},
      {"empty hint counts as the first", {"", "http://b/"}, true, {"http://b/ tab"}},
      {"file goes to the desktop", {file, "http://b/"}, true, {file + " file", "http://b/ tab"}},
  };
  for (const TCase& c : cases) {
    QStringList got;
    for (const TOpenAllStep& step : OpenAllSteps(c.Hints, c.IdleBlank))
      got << step.Target + (step.IsFile ? " file" : step.NewTab ? " tab" : " active");
    EXPECT_EQ(got, c.Expected) << c.Name;
  }
  EXPECT_EQ(KindOfTarget(folder), TTargetKind::Folder);
  EXPECT_EQ(KindOfTarget(file), TTargetKind::File);
  // The kind depends on what is on the disk: a path with nothing there counts as an address.
  EXPECT_EQ(KindOfTarget(fav.Path("gone.html")), TTargetKind::Address);
  EXPECT_EQ(KindOfTarget("  "), TTargetKind::None);
}
