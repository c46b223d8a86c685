#include "favorites/favorite_files.h"

#include <gtest/gtest.h>

#include "favorites_fixture.h"
#include "util/errors.h"
#include "util/internet_shortcut.h"

TEST(FavoriteFilesTest, TitlesBecomeSafeFileNames) {
  struct TCase {
    const char* Name;
    QString Title;
    QString Expected;
  };
  const TCase cases[] = {
      {"plain", "Example Domain", "Example Domain"},
      {"separators and controls", "News: a/b\tc\nd", "News: a b c d"},
      {"climbing out", "../../etc/passwd", "etc passwd"},
      {"hidden", ".profile", "profile"},
      {"nothing left", " / .. ", "Untitled"},
      {"non-ASCII kept", QString::fromUtf8("Café – 東京"), QString::fromUtf8("Café – 東京")},
  };
  for (const TCase& c : cases) EXPECT_EQ(FavoriteFileName(c.Title), c.Expected) << c.Name;
  // Long titles are cut in bytes, never in the middle of a character.
  const QString cut = FavoriteFileName(QString(200, QChar(0x6771)));
  EXPECT_LE(cut.toUtf8().size(), 240);
  EXPECT_EQ(QString::fromUtf8(cut.toUtf8()), cut);
}

TEST(FavoriteFilesTest, SavingReplacesTheFavoriteOfThatName) {
  TFavoritesFixture fav;
  fav.File("Site.url", "[InternetShortcut]\r\nURL=http://old/\r\nIconFile=http://old/favicon.ico\r\n");
  const QString path = SaveFavorite(fav.Path("New folder"), "Site", "http://new/");
  EXPECT_EQ(path, fav.Path("New folder/Site.url"));
  EXPECT_EQ(SaveFavorite(fav.Root(), "Site", "http://new/"), fav.Path("Site.url"));
  EXPECT_EQ(ShortcutTarget(fav.Path("Site.url")), "http://new/");
  QFile written(fav.Path("Site.url"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_FALSE(written.readAll().contains("old")) << "a replaced favorite keeps nothing of the old one";
  fav.Folder("Taken.url");
  EXPECT_THROW(SaveFavorite(fav.Root(), "Taken", "http://x/"), EFileError);

  EXPECT_EQ(MakeFavoritesFolder(fav.Root(), "New folder"), fav.Path("New folder (2)"));
  EXPECT_TRUE(QFileInfo(fav.Path("New folder (2)")).isDir());
}

TEST(FavoriteFilesTest, RenameKeepsTheExtensionAndRefusesUnusableNames) {
  TFavoritesFixture fav;
  const QString home = fav.Shortcut("Home.url", "http://home/");
  fav.Shortcut("Taken.url", "http://taken/");
  const QString news = fav.Folder("News");
  fav.File("notes.v2.txt", "x");
  EXPECT_EQ(EditableName(home), "Home");
  EXPECT_EQ(EditableName(news), "News");

  struct TCase {
    const char* Name;
    QString From;
    QString NewName;
    QString Expected;  // empty: refused
  };
  const TCase cases[] = {
      {"shortcut keeps .url", "Home.url", "Start", "Start.url"},
      {"folder takes the name whole", "News", "Daily.news", "Daily.news"},
      {"only the last extension is kept", "notes.v2.txt", "memo", "memo.txt"},
      {"name in use", "Taken.url", "Start", ""},
      {"separator", "Taken.url", "a/b", ""},
      {"hidden", "Taken.url", ".x", ""},
      {"empty", "Taken.url", "  ", ""},
  };
  for (const TCase& c : cases) {
    const bool renamed = RenameKeepingExtension(fav.Path(c.From), c.NewName);
    EXPECT_EQ(renamed, !c.Expected.isEmpty()) << c.Name;
    if (renamed) EXPECT_TRUE(QFileInfo::exists(fav.Path(c.Expected))) << c.Name;
    if (!renamed) EXPECT_TRUE(QFileInfo::exists(fav.Path(c.From))) << c.Name << ": nothing changed";
  }
  EXPECT_EQ(ShortcutTarget(fav.Path("Start.url")), "http://home/");
}
