#include "browsing/favicons/favicon_lookup.h"

#include <QBuffer>
#include <QImageReader>

#include "browsing/favicons/favicon_cache.h"

namespace {
constexpr int kIconSize = 16;
// An icon file holds a few sizes; an animation's further frames are not
// looked at beyond these.
constexpr int kMostPictures = 32;

// Prefers the smallest picture that is at least 16 pixels wide, else the
// largest: it scales down to 16 pixels best.
bool Better(int width, int bestWidth) {
  if (bestWidth < kIconSize) return width > bestWidth;
  return width >= kIconSize && width < bestWidth;
}

QImage BestPicture(QImageReader& reader) {
  QImage best;
  const int count = qBound(1, reader.imageCount(), kMostPictures);
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage picture = reader.read();
    if (!picture.isNull() && (best.isNull() || Better(picture.width(), best.width()))) best = picture;
  }
  return best;
}
}  // namespace

QImage DecodeFavIcon(const QByteArray& bytes) {
  if (bytes.isEmpty()) return QImage();
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  const QImage picture = BestPicture(reader);
  if (picture.isNull()) return QImage();
  return picture.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

TFavIconLookup::TFavIconLookup(TFavIconCache& cache, int defaultIndex, TAddImage addImage, TCachedBytes cachedBytes)
    : FCache(cache), FDefaultIndex(defaultIndex), FAddImage(std::move(addImage)), FCachedBytes(std::move(cachedBytes)) {}

std::optional<int> TFavIconLookup::Lookup(const QString& iconAddress) {
  if (const std::optional<int> known = FCache.Find(iconAddress)) return known;
  if (iconAddress == kBlankFavIconAddress) return SetFavIcon(iconAddress, QByteArray());
  if (const std::optional<QByteArray> cached = FCachedBytes(iconAddress)) return SetFavIcon(iconAddress, *cached);
  return std::nullopt;
}

int TFavIconLookup::SetFavIcon(const QString& iconAddress, const QByteArray& bytes) {
  const QImage picture = DecodeFavIcon(bytes);
  if (picture.isNull()) return UseDefault(iconAddress);
  const int index = FAddImage(picture);
  if (index == -1) return UseDefault(iconAddress);
  FCache.Add(iconAddress, index);
  return *FCache.Find(iconAddress);
}

int TFavIconLookup::UseDefault(const QString& iconAddress) {
  FCache.Add(iconAddress, FDefaultIndex);
  return *FCache.Find(iconAddress);
}
