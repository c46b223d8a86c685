#include "browsing/favicons/favicon_cache.h"

#include <QUrl>

QString FavIconAddress(const QString& pageAddress) {
  const QUrl url(pageAddress.trimmed());
  const QString scheme = url.scheme().trimmed();
  if (!url.isValid() || scheme.isEmpty()) return QString();
  QString address = scheme + QStringLiteral("://") + url.host(QUrl::FullyEncoded).trimmed();
  if (url.port() != -1) address += u':' + QString::number(url.port());
  return address + QStringLiteral("/favicon.ico");
}

std::optional<int> TFavIconCache::Find(const QString& iconAddress) const {
  const auto found = FIndexes.constFind(iconAddress);
  if (found == FIndexes.constEnd()) return std::nullopt;
  return *found;
}

void TFavIconCache::Add(const QString& iconAddress, int index) {
  if (!FIndexes.contains(iconAddress)) FIndexes.insert(iconAddress, index);
}

TFavIconCache& FavIconCache() {
  static TFavIconCache cache;
  return cache;
}
