/*
 * Finds and creates the favorites folder and names the Links folder inside it. The Links name is
 * read from the registry on each call, so a changed setting takes effect at the next one.
 */
#include "favorites/favorites_folder.h"

#include <QDir>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/data_files.h"

namespace {
// A folder name from the registry: one plain name, never a path that leads
// elsewhere.
QString LinksFolderName() {
  const QString name =
      Registry().CurrentUser().ReadString(RegistryPaths::kEngineToolbarKey, QStringLiteral("LinksFolderName")).value_or(QString()).trimmed();
  // Any of these would point outside the favorites folder or at the folder itself.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
    return QStringLiteral("Links");
  return name;
}
}  // namespace

QString EnsureFavoritesFolder() {
  const QString folder = QDir::cleanPath(FavoritesFolder());
  // A relative path would depend on the working directory, so it is refused.
  if (!QDir::isAbsolutePath(folder) || !QDir().mkpath(folder)) return {};
  QDir().mkpath(LinksFolderOf(folder));
  return folder;
}

QString LinksFolderOf(const QString& favoritesFolder) {
  if (favoritesFolder.isEmpty()) return {};
  return favoritesFolder + QLatin1Char('/') + LinksFolderName();
}
