#include "favorites/favorites_folder.h"

#include <QDir>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "platform/shell_folders.h"
#include "util/url_strings.h"

namespace {
constexpr char kToolbarKey[] = "Software\\Microsoft\\Internet Explorer\\Toolbar";

// A folder name from the registry: one plain name, never a path that leads
// elsewhere.
QString LinksFolderName() {
  const QString name = Registry().CurrentUser().ReadString(kToolbarKey, QStringLiteral("LinksFolderName")).value_or(QString()).trimmed();
  if (name.isEmpty() || name == "." || name == ".." || name.contains('/')) return QStringLiteral("Links");
  return name;
}
}  // namespace

QString FavoritesFolder() { return ShellFolder(QStringLiteral("Favorites")); }

QString EnsureFavoritesFolder() {
  QString folder = FavoritesFolder();
  if (folder.isEmpty()) {
    const QString planned = ExpandEnvironment(
        Registry().CurrentUser().ReadString(RegistryPaths::kShellFolders, QStringLiteral("Favorites")).value_or(QString()));
    if (!QDir::isAbsolutePath(planned) || !QDir().mkpath(planned)) return {};
    folder = QDir::cleanPath(planned);
  }
  QDir().mkpath(LinksFolderOf(folder));
  return folder;
}

QString LinksFolderOf(const QString& favoritesFolder) {
  if (favoritesFolder.isEmpty()) return {};
  return favoritesFolder + QLatin1Char('/') + LinksFolderName();
}
