// Which icon a tab gets: icon addresses, the pictures read from icon files,
// and the rules over the run's cache and the fetcher's disk cache.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include "browsing/favicons/favicon_cache.h"
#include "browsing/favicons/favicon_lookup.h"

namespace {
TEST(FavIconAddress, KeepsSchemeHostAndPortAndDropsTheRest) {
  const struct {
    const char* Page;
    const char* Icon;
  } cases[] = {
      {"http://www.example.org/a/b.html?q=1#top", "http://www.example.org/favicon.ico"},
      {"https://example.org:8443/login", "https://example.org:8443/favicon.ico"},
      {"  http://Example.ORG/  ", "http://example.org/favicon.ico"},
      {"about:blank", "about:///favicon.ico"},
      {"no scheme at all", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FavIconAddress(c.Page), QString(c.Icon)) << c.Page;
}

QImage Filled(int size, QColor color) {
  QImage picture(size, size, QImage::Format_ARGB32);
  picture.fill(color);
  return picture;
}

QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, format).write(picture);
  return bytes;
}

// An .ico file holding the pictures, as sites serve them: a header, one
// directory entry per picture, then the pictures' data.
QByteArray IconFile(const QList<QImage>& pictures) {
  constexpr int kHeader = 6;
  constexpr int kEntry = 16;
  QByteArray header(kHeader, '\0');
  qToLittleEndian<quint16>(1, header.data() + 2);
  qToLittleEndian<quint16>(quint16(pictures.size()), header.data() + 4);
  QByteArray entries, data;
  for (const QImage& picture : pictures) {
    const QByteArray single = Encoded(picture, "ico");  // one entry, its data after it
    QByteArray entry = single.mid(kHeader, kEntry);
    const quint32 size = qFromLittleEndian<quint32>(entry.constData() + 8);
    const quint32 offset = qFromLittleEndian<quint32>(entry.constData() + 12);
    qToLittleEndian<quint32>(quint32(kHeader + kEntry * pictures.size() + data.size()), entry.data() + 12);
    entries += entry;
    data += single.mid(offset, size);
  }
  return header + entries + data;
}

TEST(DecodeFavIcon, TakesThePictureThatScalesBestFromAnyFormat) {
  const struct {
    const char* Name;
    QByteArray Bytes;
    QColor Expected;  // invalid: no picture
  } cases[] = {
      {"an icon of 48 and 16 takes the 16", IconFile({Filled(48, Qt::red), Filled(16, Qt::blue)}), Qt::blue},
      {"an icon of 8 and 32 takes the 32", IconFile({Filled(8, Qt::red), Filled(32, Qt::green)}), Qt::green},
      {"an icon of 8 and 12 takes the 12", IconFile({Filled(8, Qt::red), Filled(12, Qt::blue)}), Qt::blue},
      {"a PNG served as favicon.ico", Encoded(Filled(32, Qt::green), "png"), Qt::green},
      {"an error page is no picture", "<html><body>Not found</body></html>", QColor()},
      {"nothing", QByteArray(), QColor()},
  };
  for (const auto& c : cases) {
    const QImage picture = DecodeFavIcon(c.Bytes);
    ASSERT_EQ(picture.isNull(), !c.Expected.isValid()) << c.Name;
    if (picture.isNull()) continue;
    EXPECT_EQ(picture.size(), QSize(16, 16)) << c.Name;
    EXPECT_EQ(picture.pixelColor(8, 8).rgb(), c.Expected.rgb()) << c.Name;
  }
}

constexpr int kDefault = 10;

class FavIconLookupTest : public ::testing::Test {
 protected:
  TFavIconLookup Lookup() {
    return TFavIconLookup(
        FCache, kDefault,
        [this](const QImage& picture) {
          if (FImageListFull) return -1;
          FAdded.append(picture);
          return kDefault + int(FAdded.size());
        },
        [this](const QString& address) -> std::optional<QByteArray> {
          if (!FOnDisk.contains(address)) return std::nullopt;
          return FOnDisk.value(address);
        });
  }

  TFavIconCache FCache;
  QList<QImage> FAdded;
  QHash<QString, QByteArray> FOnDisk;
  bool FImageListFull = false;
  const QByteArray FIcon = Encoded(Filled(16, Qt::blue), "png");
};

TEST_F(FavIconLookupTest, AHostsIconIsFetchedOnceAndServesEveryLaterPage) {
  const QString icon = FavIconAddress("http://a.example/one.html");
  EXPECT_EQ(Lookup().Lookup(icon), std::nullopt) << "unknown: to be fetched";
  EXPECT_EQ(Lookup().SetFavIcon(icon, FIcon), kDefault + 1);
  EXPECT_EQ(Lookup().Lookup(FavIconAddress("http://a.example/two.html")), kDefault + 1);
  EXPECT_EQ(FAdded.size(), 1) << "the second page adds no picture";
}

TEST_F(FavIconLookupTest, AHostWithoutAnIconGetsTheDefaultForTheRestOfTheRun) {
  const QString icon = FavIconAddress("http://bare.example/");
  EXPECT_EQ(Lookup().SetFavIcon(icon, QByteArray()), kDefault);
  EXPECT_EQ(Lookup().Lookup(icon), kDefault) << "not asked of the server again";
  EXPECT_EQ(Lookup().SetFavIcon(FavIconAddress("http://junk.example/"), "<html>404</html>"), kDefault);
  FImageListFull = true;
  EXPECT_EQ(Lookup().SetFavIcon(FavIconAddress("http://full.example/"), FIcon), kDefault);
}

TEST_F(FavIconLookupTest, TheBlankPageAndAnIconOfAnEarlierRunNeedNoDownload) {
  EXPECT_EQ(Lookup().Lookup(kBlankFavIconAddress), kDefault);
  const QString icon = FavIconAddress("https://b.example/");
  FOnDisk.insert(icon, FIcon);
  EXPECT_EQ(Lookup().Lookup(icon), kDefault + 1);
}
}  // namespace
