#include "platform/shell_folders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "util/url_strings.h"

namespace {
QList<std::pair<QString, QString>> DefaultShellFolders() {
  const QString programData = LocalAppDataBase() + "/Quandrell/Varkelion";
  return {{"Local AppData", LocalAppDataBase()},
          {"AppData", RoamingAppDataBase()},
          {"Favorites", programData + "/Favorites"},
          {"History", programData + "/History"},
          {"Cache", CacheFolder()},
          // the engine's persistent storage: its default place for our profile
          {"Cookies", programData + "/QtWebEngine/Varkelion"},
          {"Desktop", DesktopBase()}};
}

// Writes the "Shell Folders" values that are missing, once per process. A
// hive that cannot be written leaves them missing: lookups then find nothing
// and their callers take their own fallbacks.
void WriteDefaultShellFolders() {
  static bool done = false;
  if (std::exchange(done, true)) return;
  TRegHive& hive = Registry().CurrentUser();
  const QString key = RegistryPaths::kShellFolders;
  const auto defaults = DefaultShellFolders();
  const bool complete = std::all_of(defaults.begin(), defaults.end(),
                                    [&](const auto& entry) { return hive.ValueExists(key, entry.first); });
  if (complete) return;
  try {
    hive.Update([&](TRegHiveData& data) {
      for (const auto& [name, path] : defaults)
        if (!data.Value(key, name)) data.SetValue(key, name, TRegValue::String(path));
    });
  } catch (const ERegistryWriteError&) {
  }
}

// The expanded value, when it names an existing directory. The shell's
// values belong to the user, so one of another type is passed over.
QString ExistingFolder(const QString& key, const QString& name) {
  const std::optional<TRegValue> value = Registry().CurrentUser().Value(key, name);
  if (!value || (value->Type != TRegValueType::String && value->Type != TRegValueType::ExpandString)) return {};
  const QString path = ExpandEnvironment(value->Text);
  if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir()) return {};
  return QDir::cleanPath(path);
}
}  // namespace

QString ShellFolder(const QString& name) {
  WriteDefaultShellFolders();
  for (const char* key : {RegistryPaths::kUserShellFolders, RegistryPaths::kShellFolders}) {
    const QString folder = ExistingFolder(key, name);
    if (!folder.isEmpty()) return folder;
  }
  return {};
}
