#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "shell/tab_strip/tab_colors.h"
#include "shell/tab_strip/tab_image_list.h"
#include "shell/tab_strip/tab_layout.h"
#include "shell/tab_strip/vk_status_bar.h"
#include "strip_fixture.h"

namespace {

QPalette DistinctPalette() {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(1, 1, 1));
  palette.setColor(QPalette::WindowText, QColor(2, 2, 2));
  palette.setColor(QPalette::Dark, QColor(3, 3, 3));
  palette.setColor(QPalette::HighlightedText, QColor(4, 4, 4));
  return palette;
}

struct TSchemeCase {
  const char* Scheme;
  QColor Tab;
  QColor Font;
};

TEST(TabColorsTest, SchemesPickTheirColours) {
  const QColor customTab(0xAA, 0xAA, 0xAA), customFont(Qt::black);
  const TSchemeCase cases[] = {
      {"std", QColor(1, 1, 1), QColor(2, 2, 2)},  // button face, window text
      {"rev", QColor(3, 3, 3), QColor(4, 4, 4)},  // inactive caption, highlighted text
      {"custom", customTab, customFont},
      {"", customTab, customFont},
      {"STD", customTab, customFont},  // scheme names are exact
  };
  for (const TSchemeCase& c : cases) {
    const TTabColors colors = InactiveTabColors(c.Scheme, customTab, customFont, DistinctPalette());
    EXPECT_EQ(colors.Tab, c.Tab) << c.Scheme;
    EXPECT_EQ(colors.Font, c.Font) << c.Scheme;
  }
}

TEST(TabColorsTest, StoredColoursAreBlueGreenRed) {
  EXPECT_EQ(ColorFromStoredValue(0x0000FF, Qt::white), QColor(255, 0, 0));
  EXPECT_EQ(ColorFromStoredValue(0xFF0000, Qt::white), QColor(0, 0, 255));
  EXPECT_EQ(ColorFromStoredValue(0xAAAAAA, Qt::white), QColor(0xAA, 0xAA, 0xAA));
  // A system colour of the older format has no value of its own.
  EXPECT_EQ(ColorFromStoredValue(qint32(0xFF00000F), Qt::white), QColor(Qt::white));
}

// A tab without a picture starts its text where a strip without pictures does.
TEST(TabLayoutTest, ImageIndexMinusOneLaysOutLikeNoImageList) {
  const QRect tab(100, 0, 120, 24);
  for (TTabPosition position : {TTabPosition::Top, TTabPosition::Bottom}) {
    for (bool active : {false, true}) {
      const TTabLayout noIndex = LayoutTab(position, active, tab, TabShowsImage(-1, 11), {16, 16});
      const TTabLayout noList = LayoutTab(position, active, tab, TabShowsImage(3, 0), {16, 16});
      const TTabLayout withIcon = LayoutTab(position, active, tab, TabShowsImage(3, 11), {16, 16});
      EXPECT_EQ(noIndex.TextRect, noList.TextRect);
      EXPECT_FALSE(noIndex.ShowsIcon);
      EXPECT_EQ(noIndex.TextRect.left(), tab.left() + (active ? 2 : 0) + 5);
      EXPECT_EQ(withIcon.IconPos.x(), noIndex.TextRect.left());
      EXPECT_EQ(withIcon.TextRect.left(), withIcon.IconPos.x() + 16 + 5);
    }
  }
}

// Where the caption's ink lies along a vertical tab: the mean row of the
// text colour's pixels, as a share of the tab's height (0 top, 1 bottom).
double InkRowShare(TTabPosition position) {
  // The second tab is inactive and draws in the inactive colours; trailing
  // blanks make it long while the drawn (trimmed) text stays short.
  TStripFixture strip("*A B");
  strip.Strip().SetTabPosition(position);
  strip.Strip().SetPageCaption(strip.Page("B"), "WWW" + QString(40, ' '));
  strip.Strip().SetInactiveTabColor(Qt::white);
  strip.Strip().SetInactiveFontColor(QColor(255, 0, 0));
  QApplication::processEvents();
  const QRect tab = strip.Bar().TabRect(1);
  const QImage image = strip.Bar().grab(tab).toImage();
  double rows = 0;
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120) {
        rows += y;
        ++count;
      }
    }
  return count ? rows / count / image.height() : -1;
}

TEST(TabDrawingTest, LeftTabsReadUpwardsRightTabsDownwards) {
  const double left = InkRowShare(TTabPosition::Left);
  const double right = InkRowShare(TTabPosition::Right);
  ASSERT_GE(left, 0) << "no caption drawn on the left";
  ASSERT_GE(right, 0) << "no caption drawn on the right";
  EXPECT_GT(left, 0.6);   // starts at the bottom
  EXPECT_LT(right, 0.4);  // starts at the top
}

TEST(ImageListTest, PicturesAreSixteenPixelsAndDistinct) {
  const QList<QPixmap> tabs = TabImageList();
  const QList<QPixmap> zones = ZoneImageList();
  EXPECT_EQ(tabs.size(), 12);
  EXPECT_EQ(zones.size(), 8);
  for (const QList<QPixmap>& list : {tabs, zones})
    for (int i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].size(), QSize(16, 16));
      for (int j = 0; j < i; ++j) EXPECT_NE(list[i].toImage(), list[j].toImage()) << i << " and " << j;
    }
}

TEST(StatusBarTest, PanelOfWidthMinusOneFillsTheRest) {
  const QList<QRect> rects = PanelRects({-1, 23, 75, 22, 50, 150}, QRect(0, 0, 600, 20));
  ASSERT_EQ(rects.size(), 6);
  EXPECT_EQ(rects[0].left(), 0);
  EXPECT_EQ(rects[5].right(), 599);
  EXPECT_EQ(rects[1].width(), 23);
  // Too narrow a bar squeezes only the filling panel, to nothing.
  EXPECT_EQ(PanelRects({-1, 300, 400}, QRect(0, 0, 600, 20))[0].width(), 0);

  const QRect screen(0, 0, 1000, 800);
  EXPECT_EQ(StatusHintPosition({10, 700}, screen), QPoint(10, 700));
  EXPECT_EQ(StatusHintPosition({10, 780}, screen), QPoint(10, 740));
}

}  // namespace
