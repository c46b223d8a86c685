#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The icon address of a page: scheme, host and port of the page's address
// with "/favicon.ico"; empty when the address has no scheme. The blank page
// gives kBlankFavIconAddress. The port is kept: another port is another
// server, which may have another icon or none.
QString FavIconAddress(const QString& pageAddress);
inline const QString kBlankFavIconAddress = QStringLiteral("about:///favicon.ico");

// The icon addresses of this run and the indexes of their pictures in the
// tab image list. An address that got the default icon keeps it for the
// run, so it is not asked of its server again.
class TFavIconCache {
 public:
  std::optional<int> Find(const QString& iconAddress) const;
  // Keeps the first index an address was given.
  void Add(const QString& iconAddress, int index);

 private:
  QHash<QString, int> FIndexes;
};

// The process's cache, made empty on first use.
TFavIconCache& FavIconCache();
