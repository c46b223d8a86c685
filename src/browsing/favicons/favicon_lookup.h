#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class TFavIconCache;

// The 16 x 16 picture of an icon's bytes, read by their content (an .ico of
// any sizes, a PNG, any format Qt reads), of the sizes the file holds the
// smallest that is at least 16 pixels wide, else the largest; null when the
// bytes are no picture.
QImage DecodeFavIcon(const QByteArray& bytes);

// Decides a tab's icon over the process's icon cache and the window's tab
// image list. Indexes are those of the tab image list; defaultIndex is its
// default page icon.
class TFavIconLookup {
 public:
  // Adds a picture to the tab image list; answers its index, or -1.
  using TAddImage = std::function<int(const QImage& picture)>;
  // The bytes an earlier download left in the fetcher's disk cache.
  using TCachedBytes = std::function<std::optional<QByteArray>(const QString& address)>;

  TFavIconLookup(TFavIconCache& cache, int defaultIndex, TAddImage addImage, TCachedBytes cachedBytes);

  // The icon known without a download: one of this run, the blank page's,
  // or one an earlier download left in the disk cache. nullopt when the
  // address must be fetched.
  std::optional<int> Lookup(const QString& iconAddress);
  // The icon for the bytes fetched for the address (empty when the
  // download failed), remembered for it.
  int SetFavIcon(const QString& iconAddress, const QByteArray& bytes);
  int DefaultIndex() const { return FDefaultIndex; }

 private:
  int UseDefault(const QString& iconAddress);

  TFavIconCache& FCache;
  int FDefaultIndex;
  TAddImage FAddImage;
  TCachedBytes FCachedBytes;
};
