#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QToolButton>

#include "shell/tab_strip/tab_rows.h"
#include "strip_fixture.h"

// Found by the name lookup of gtest's printer, beside the enum.
void PrintTo(TTabPosition position, std::ostream* os) { *os << (position == TTabPosition::Top ? "top" : "bottom"); }

namespace {

// Rows written as tab indexes, a "|" between rows: "0 1|2".
QString RowsOf(const TTabRows& rows) {
  QStringList written;
  QStringList row;
  int y = 0;
  for (int tab = 0; tab < rows.Rects.size(); ++tab) {
    if (rows.Rects[tab].y() != y) {
      written << row.join(' ');
      row.clear();
      y = rows.Rects[tab].y();
    }
    row << QString::number(tab);
  }
  if (!row.isEmpty()) written << row.join(' ');
  return written.join('|');
}

struct TRowsCase {
  const char* Name;
  QList<int> Widths;
  int RowWidth;
  const char* Rows;
  int Active = -1;  // the tab that is ActiveExtra wider than when inactive
  int ActiveExtra = 0;
};
void PrintTo(const TRowsCase& c, std::ostream* os) { *os << c.Name; }

class TabRowsTest : public ::testing::TestWithParam<TRowsCase> {};

TEST_P(TabRowsTest, WrapsTabsInOrder) {
  const TRowsCase& c = GetParam();
  constexpr int kHeight = 24;
  const TTabRows rows = LayoutTabRows(c.Widths, c.RowWidth, kHeight, c.Active, c.ActiveExtra);
  EXPECT_EQ(RowsOf(rows), c.Rows);
  ASSERT_EQ(rows.Rects.size(), c.Widths.size());
  EXPECT_EQ(rows.Count, c.Widths.isEmpty() ? 0 : int(QString(c.Rows).count('|')) + 1);
  // Each row starts at the left edge, its tabs side by side at their own
  // widths, one row height below the row before; only a tab alone in its
  // row, or one pushed by the active tab's extra width, may pass the row's
  // end.
  for (int tab = 0; tab < rows.Rects.size(); ++tab) {
    const QRect& rect = rows.Rects[tab];
    const bool firstInRow = tab == 0 || rows.Rects[tab - 1].y() != rect.y();
    EXPECT_EQ(rect.size(), QSize(c.Widths[tab], kHeight)) << tab;
    EXPECT_EQ(rect.x(), firstInRow ? 0 : rows.Rects[tab - 1].right() + 1) << tab;
    if (tab > 0) {
      EXPECT_EQ(rect.y(), rows.Rects[tab - 1].y() + (firstInRow ? kHeight : 0)) << tab;
    }
    if (!firstInRow) {
      EXPECT_LE(rect.right(), c.RowWidth - 1 + c.ActiveExtra) << tab;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Widths, TabRowsTest,
    ::testing::Values(TRowsCase{"AllFitOneRow", {50, 50, 50}, 200, "0 1 2"},
                      TRowsCase{"ExactFit", {100, 100}, 200, "0 1"},
                      TRowsCase{"OnePixelOver", {100, 101}, 200, "0|1"},
                      TRowsCase{"SeveralRows", {80, 80, 80, 80, 80}, 200, "0 1|2 3|4"},
                      TRowsCase{"NarrowTabAfterAWideOneStaysInItsRow", {150, 60, 40}, 200, "0|1 2"},
                      TRowsCase{"WiderThanARowStandsAlone", {50, 300, 50}, 200, "0|1|2"},
                      TRowsCase{"WiderThanARowFirst", {300, 50, 50}, 200, "0|1 2"},
                      TRowsCase{"NoWidthYet", {50, 50}, 0, "0|1"},
                      // The active tab's filler neither wraps it nor the
                      // tabs after it, wherever it is in its row.
                      TRowsCase{"ActiveLastInAFullRowStays", {90, 115, 50}, 200, "0 1|2", 1, 10},
                      TRowsCase{"ActiveFirstPushesItsRowRight", {110, 95, 50}, 200, "0 1|2", 0, 10},
                      TRowsCase{"TabsAfterTheActiveKeepTheirRow", {90, 100, 15}, 200, "0 1 2", 0, 10},
                      TRowsCase{"NoTabs", {}, 200, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Thirty pages with captions long enough to need several rows at 800 pixels.
QString ThirtyPages() {
  QStringList names;
  for (int i = 1; i <= 30; ++i) names << QString("P%1").arg(i);
  return names.join(' ');
}

void GiveLongCaptions(TStripFixture& strip) {
  for (int i = 1; i <= 30; ++i)
    strip.Strip().SetPageCaption(strip.Page(QString("P%1").arg(i)), QString("Page %1 of the rows").arg(i));
}

bool ScrollButtonShown(TStripFixture& strip) {
  for (const QToolButton* button : strip.Bar().findChildren<QToolButton*>())
    if (button->isVisible()) return true;
  return false;
}

// Every tab lies inside the strip and the hit test finds it at its place.
void ExpectEveryTabShownAndHit(TStripFixture& strip) {
  const QRect shown(strip.Bar().mapTo(&strip.Strip(), QPoint()), strip.Bar().size());
  for (int tab = 0; tab < strip.Strip().TabCount(); ++tab) {
    const QRect rect = strip.Strip().TabRect(tab);
    EXPECT_TRUE(shown.contains(rect)) << tab;
    EXPECT_EQ(strip.Strip().TabAtPoint(rect.center()), tab);
  }
}

class TabRowsStripTest : public ::testing::TestWithParam<TTabPosition> {};

TEST_P(TabRowsStripTest, RowsShowEveryTabAndTakeTheirHeightFromThePages) {
  TStripFixture strip(ThirtyPages());
  strip.Strip().SetTabPosition(GetParam());
  GiveLongCaptions(strip);
  QApplication::processEvents();
  ASSERT_TRUE(ScrollButtonShown(strip)) << "one row must not hold thirty such tabs";
  const int rowHeight = strip.Bar().height();
  const auto* pages = strip.Strip().findChild<QStackedWidget*>();
  const int pagesHeight = pages->height();

  strip.Strip().SetMultipleLines(true);
  QApplication::processEvents();
  const int rows = strip.Strip().TabRowCount();
  EXPECT_GT(rows, 1);
  EXPECT_FALSE(ScrollButtonShown(strip));
  EXPECT_EQ(strip.Bar().height(), rows * rowHeight);
  EXPECT_EQ(pages->height(), pagesHeight - (rows - 1) * rowHeight);
  // The rows stay on the pages' edge they were on.
  EXPECT_EQ(strip.Bar().y() > pages->y(), GetParam() == TTabPosition::Bottom);
  ExpectEveryTabShownAndHit(strip);

  // A narrower strip takes more rows, and the pages give up their height.
  strip.Strip().resize(560, strip.Strip().height());
  QApplication::processEvents();
  const int narrowRows = strip.Strip().TabRowCount();
  EXPECT_GT(narrowRows, rows);
  EXPECT_EQ(strip.Bar().height(), narrowRows * rowHeight);
  EXPECT_EQ(pages->height() + strip.Bar().height(), strip.Strip().height());
  ExpectEveryTabShownAndHit(strip);
  strip.Strip().resize(800, strip.Strip().height());
  QApplication::processEvents();

  strip.Strip().SetMultipleLines(false);
  QApplication::processEvents();
  EXPECT_EQ(strip.Strip().TabRowCount(), 1);
  EXPECT_EQ(strip.Bar().height(), rowHeight);
  EXPECT_EQ(pages->height(), pagesHeight);
  EXPECT_TRUE(ScrollButtonShown(strip));
}

INSTANTIATE_TEST_SUITE_P(Edges, TabRowsStripTest, ::testing::Values(TTabPosition::Bottom, TTabPosition::Top),
                         [](const auto& info) { return info.param == TTabPosition::Top ? "Top" : "Bottom"; });

// Presses, hints, dropped text and drags find the tab of the row they
// happen in.
TEST(TabRowsInUseTest, ClicksHintsDropsAndDragsWorkInEveryRow) {
  TStripFixture strip(ThirtyPages());
  GiveLongCaptions(strip);
  strip.Strip().SetAllowTabShifting(true);
  strip.Strip().SetMultipleLines(true);
  QApplication::processEvents();
  const int last = strip.Strip().TabCount() - 1;
  ASSERT_GT(strip.Bar().TabRect(last).y(), strip.Bar().TabRect(0).y());

  QList<QWidget*> chosen;
  QObject::connect(&strip.Strip(), &TVKPageControl::ActivePageChangedByUser, [&](QWidget* page) { chosen << page; });
  strip.Press(strip.TabCentre(last));
  strip.Release(strip.TabCentre(last));
  EXPECT_EQ(chosen, QList<QWidget*>{strip.Page("P30")});
  EXPECT_EQ(strip.Bar().currentIndex(), last);

  int pressed = -1;
  QObject::connect(&strip.Strip(), &TVKPageControl::TabMousePressed, [&](int tab) { pressed = tab; });
  strip.Press(strip.TabCentre(last - 1), Qt::MiddleButton);
  EXPECT_EQ(pressed, last - 1);

  // The hint of the last row's first tab (at the left, where the screen
  // does not push the hint aside).
  int lastRowStart = last;
  while (strip.Bar().TabRect(lastRowStart - 1).y() == strip.Bar().TabRect(last).y()) --lastRowStart;
  QWidget* page = strip.Strip().PageAtTab(lastRowStart);
  strip.Strip().SetPageHint(page, "full title");
  const QPoint inTab = strip.TabCentre(lastRowStart);
  QHelpEvent help(QEvent::ToolTip, inTab, strip.Bar().mapToGlobal(inTab));
  QApplication::sendEvent(&strip.Bar(), &help);
  const auto* hint = strip.Bar().findChild<QLabel*>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "full title");
  const QRect tab = strip.Bar().TabRect(lastRowStart);
  EXPECT_EQ(hint->pos(), strip.Bar().mapToGlobal(QPoint(tab.left() + 3, tab.top() + tab.height() + 1)));

  QList<QPair<int, QString>> dropped;
  QObject::connect(&strip.Strip(), &TVKPageControl::TextDropped,
                   [&](int tab, const QString& text) { dropped.append({tab, text}); });
  QMimeData text;
  text.setText("http://dropped.test/");
  QDropEvent drop(QPointF(strip.TabCentre(last)), Qt::CopyAction, &text, Qt::NoButton, Qt::NoModifier);
  // Delivered as the drag-and-drop machinery does, past its own checks.
  static_cast<QObject&>(strip.Bar()).event(&drop);
  EXPECT_EQ(dropped, (QList<QPair<int, QString>>{{last, "http://dropped.test/"}}));

  // The first tab dragged onto the last one, across the rows.
  strip.Drag(strip.TabCentre(0), strip.TabCentre(last));
  EXPECT_EQ(strip.Strip().PageAtTab(last), strip.Page("P1"));
  EXPECT_EQ(strip.Strip().PageAtTab(0), strip.Page("P2"));
}

// The bold caption's filler widens the tab chosen; even at the end of a row
// filled to the last pixel it stays where it was clicked, so a double click
// finds the same tab twice.
TEST(TabRowsInUseTest, AChosenTabStaysInItsRow) {
  TStripFixture strip(ThirtyPages());
  GiveLongCaptions(strip);
  strip.Strip().SetPageCaption(strip.Page("P1"), "P1");  // active, next to no filler
  strip.Strip().SetBoldActiveTab(true);
  strip.Strip().SetMultipleLines(true);
  strip.Strip().RefreshActiveFiller();
  QApplication::processEvents();
  int rowEnd = 0;
  while (strip.Bar().TabRect(rowEnd + 1).y() == 0) ++rowEnd;
  strip.Strip().resize(strip.Bar().TabRect(rowEnd).right() + 1, strip.Strip().height());
  QApplication::processEvents();
  ASSERT_EQ(strip.Bar().TabRect(rowEnd).y(), 0);
  ASSERT_EQ(strip.Bar().TabRect(rowEnd + 1).y(), strip.Bar().TabRect(rowEnd).height());

  QWidget* chosen = strip.Strip().PageAtTab(rowEnd);
  const QPoint centre = strip.TabCentre(rowEnd);
  strip.Press(centre);
  strip.Release(centre);
  ASSERT_EQ(strip.Strip().ActivePage(), chosen);
  ASSERT_NE(strip.Strip().PageCaption(chosen), strip.Strip().PageCaption(chosen).trimmed()) << "no filler";
  EXPECT_EQ(strip.Bar().TabAt(centre), rowEnd);
  EXPECT_EQ(strip.Bar().TabRect(rowEnd).y(), 0);
}

}  // namespace
