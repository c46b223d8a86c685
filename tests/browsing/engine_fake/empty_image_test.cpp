// The image a blocked request is answered with.
#include <gtest/gtest.h>

#include <QImage>

#include "browsing/engine/empty_image.h"

TEST(EmptyImage, IsATransparentGif89aOfOnePixelIn807Bytes) {
  const QByteArray& gif = EmptyImageGif();
  EXPECT_EQ(gif.size(), 807);
  EXPECT_TRUE(gif.startsWith("GIF89a"));
  const QImage image = QImage::fromData(gif, "GIF");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1, 1));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(EmptyImageUrl().scheme(), QLatin1String(kEmptyImageScheme));
}
