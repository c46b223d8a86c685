#include "favorites/favorites_folder.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/data_files.h"

// The Links folder's name comes from the registry but never leads out of
// the favorites folder; the favorites folder is made on first use.
TEST(FavoritesFolderTest, TheLinksFolderIsANameInsideTheFavorites) {
  TRegHive& hive = Registry().CurrentUser();
  struct TCase {
    const char* Value;  // null: no value
    const char* Expected;
  };
  const TCase cases[] = {{nullptr, "/fav/Links"}, {"Quick Links", "/fav/Quick Links"}, {" ", "/fav/Links"},
                         {"..", "/fav/Links"},    {"../../etc", "/fav/Links"},         {".", "/fav/Links"}};
  for (const TCase& c : cases) {
    if (c.Value) hive.WriteString(RegistryPaths::kEngineToolbarKey, "LinksFolderName", c.Value);
    EXPECT_EQ(LinksFolderOf("/fav"), c.Expected) << (c.Value ? c.Value : "no value");
  }
  EXPECT_EQ(LinksFolderOf(""), "");

  hive.WriteString(RegistryPaths::kEngineToolbarKey, "LinksFolderName", "Links");
  const QString favorites = EnsureFavoritesFolder();
  EXPECT_EQ(favorites, QFileInfo(FavoritesFolder()).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(favorites + "/Links").isDir());
}
