#include "sidebar/favorites_search.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {
void WriteShortcut(const QString& path, const QString& url) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(("[InternetShortcut]\r\nURL=" + url + "\r\n").toUtf8());
}

QStringList Titles(const QList<TFoundFavorite>& found) {
  QStringList titles;
  for (const TFoundFavorite& favorite : found) titles << favorite.Title;
  return titles;
}
}  // namespace

TEST(FavoritesSearch, FindsTheTextInNamesAndAddressesSubfoldersFirst) {
  QTemporaryDir root;
  WriteShortcut(root.filePath("ABC News.url"), "https://news.test/");
  WriteShortcut(root.filePath("Weather.URL"), "https://weather.test/abc");
  WriteShortcut(root.filePath("Other.url"), "https://other.test/");
  WriteShortcut(root.filePath("Sport/Scores.url"), "https://abc.test/scores");
  WriteShortcut(root.filePath(".trash/abc.url"), "https://abc.test/");
  QFile readme(root.filePath("abc readme.html"));
  ASSERT_TRUE(readme.open(QIODevice::WriteOnly));

  const QList<TFoundFavorite> found = FindFavorites(root.path(), "abc");
  ASSERT_EQ(found.size(), 3);
  EXPECT_EQ(found[0], (TFoundFavorite{"Scores", "https://abc.test/scores"}));
  const QStringList titles = Titles(found);
  EXPECT_EQ(QSet<QString>(titles.begin() + 1, titles.end()), QSet<QString>({"ABC News", "Weather"}));
}

TEST(FavoritesSearch, AnEmptyOrMissingFolderFindsNothing) {
  QTemporaryDir root;
  EXPECT_TRUE(FindFavorites(root.path(), "abc").isEmpty());
  EXPECT_TRUE(FindFavorites(root.filePath("missing"), "abc").isEmpty());
}
