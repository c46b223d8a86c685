/*
 * Checks how ShellFolder turns a folder name into a path, using two registry keys of the current
 * user's hive. The first test covers the defaults a lookup writes into the shell key, the second a
 * table of names where the user key takes precedence over the shell key. A path whose folder is
 * missing is passed over, and when neither key gives a usable one the result is an empty string.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "platform/shell_folders.h"

namespace {
const QString kUser = RegistryPaths::kUserShellFolders;
const QString kShell = RegistryPaths::kShellFolders;

TEST(ShellFolder, FirstUseWritesTheMissingShellFoldersValues) {
  TRegHive& hive = Registry().CurrentUser();
  QTemporaryDir mine;
  // Written before the first lookup, so the defaults meet a value already there and must leave it
  // alone.
  hive.WriteString(kShell, "Desktop", mine.path());  // the user's own value stays

  // This lookup has to come before the registry reads below, because it is what fills in the
  // missing values.
  EXPECT_EQ(ShellFolder("Local AppData"), LocalAppDataBase());
  EXPECT_EQ(ShellFolder("Desktop"), mine.path());
  EXPECT_EQ(hive.ReadString(kShell, "Desktop"), mine.path());
  EXPECT_EQ(hive.ReadString(kShell, "AppData"), RoamingAppDataBase());
  EXPECT_EQ(hive.ReadString(kShell, "Cache"), CacheFolder());
  const QString programData = LocalAppDataBase() + "/Quandrell/Varkelion";
  EXPECT_EQ(hive.ReadString(kShell, "Favorites"), programData + "/Favorites");
  EXPECT_EQ(hive.ReadString(kShell, "History"), programData + "/History");
  EXPECT_EQ(hive.ReadString(kShell, "Cookies"), programData + "/QtWebEngine/Varkelion");
  // The lookup names folders; it does not make them.
  EXPECT_EQ(ShellFolder("Favorites"), QString());
  EXPECT_FALSE(QDir(programData + "/Favorites").exists());
}

TEST(ShellFolder, UserShellFoldersRedirectAndFallBack) {
  QTemporaryDir root;
  const QString redirected = root.path() + "/redirected";
  const QString fallback = root.path() + "/fallback";
  ASSERT_TRUE(QDir().mkpath(redirected) && QDir().mkpath(fallback));
  // Has to be set before the loop: the first row stores a reference to it, which equals the
  // redirected path only once expanded.
  qputenv("VK_SHELL_TEST_ROOT", root.path().toUtf8());

  struct TCase {
    const char* Name;
    // An empty optional leaves the value unwritten in that key.
    std::optional<TRegValue> User;
    std::optional<TRegValue> Shell;
    QString Expected;
  };
  const QList<TCase> cases = {
      {"redirect through an environment reference",
       TRegValue::ExpandString("%VK_SHELL_TEST_ROOT%/redirected"), TRegValue::String(fallback), redirected},
      {"user value naming a missing folder", TRegValue::String(root.path() + "/gone"), TRegValue::String(fallback),
       fallback},
      {"user value of another type", TRegValue::FromDWord(1), TRegValue::String(fallback), fallback},
      {"relative user value", TRegValue::String("redirected"), TRegValue::String(fallback), fallback},
      {"only a shell value", std::nullopt, TRegValue::String(fallback), fallback},
      {"both naming missing folders", TRegValue::String(root.path() + "/gone"),
       TRegValue::String(root.path() + "/gone too"), QString()},
      {"unknown to both", std::nullopt, std::nullopt, QString()},
  };
  TRegHive& hive = Registry().CurrentUser();
  for (const TCase& row : cases) {
    SCOPED_TRACE(row.Name);
    // A name of its own for each row keeps earlier rows' values in the shared hive out of this
    // lookup.
    const QString name = QString("Test folder: ") + row.Name;
    if (row.User) hive.WriteValue(kUser, name, *row.User);
    if (row.Shell) hive.WriteValue(kShell, name, *row.Shell);
    EXPECT_EQ(ShellFolder(name), row.Expected);
  }
}
}  // namespace
