#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>

#include "shell/tab_strip/bold_filler.h"
#include "strip_fixture.h"

namespace {

// PageOfTab: the first page from the tab index upwards whose tab index is it.
struct TPageOfTabCase {
  const char* Name;
  const char* Layout;
  int TabIndex;
  const char* Page;  // "-" for none
};
void PrintTo(const TPageOfTabCase& c, std::ostream* os) { *os << c.Name; }

class PageOfTabTest : public ::testing::TestWithParam<TPageOfTabCase> {};

TEST_P(PageOfTabTest, FindsThePageOfATab) {
  const TPageOfTabCase& c = GetParam();
  TStripFixture strip(c.Layout);
  EXPECT_EQ(strip.Name(strip.Strip().PageAtTab(c.TabIndex)), c.Page);
  if (QWidget* page = strip.Strip().PageAtTab(c.TabIndex)) {
    EXPECT_EQ(strip.Strip().TabIndexOfPage(page), c.TabIndex);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PageOfTabTest,
    ::testing::Values(TPageOfTabCase{"NoHiddenPages", "A B C", 1, "B"},
                      TPageOfTabCase{"HiddenFirstShiftsAll", "H(hidden) A B", 0, "A"},
                      TPageOfTabCase{"HiddenBetween", "A H(hidden) B C", 1, "B"},
                      TPageOfTabCase{"HiddenBetweenLastTab", "A H(hidden) B C", 2, "C"},
                      TPageOfTabCase{"TwoHiddenInARow", "A H(hidden) G(hidden) B", 1, "B"},
                      TPageOfTabCase{"BeyondTheTabs", "A H(hidden) B", 2, "-"},
                      TPageOfTabCase{"OnlyHiddenPages", "H(hidden) G(hidden)", 0, "-"},
                      TPageOfTabCase{"NoTab", "A B", -1, "-"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PageControlTest, HidingAPageKeepsClicksAndHintsOnTheRightPage) {
  TStripFixture strip("*A B C");
  strip.Strip().SetPageHint(strip.Page("C"), "C full title");
  strip.Strip().SetPageVisible(strip.Page("B"), false);
  QApplication::processEvents();

  const QPoint second = strip.Strip().TabRect(1).center();
  ASSERT_EQ(strip.Strip().TabAtPoint(second), 1);
  EXPECT_EQ(strip.Strip().PageAtTab(1), strip.Page("C"));
  EXPECT_EQ(strip.Strip().TabIndexOfPage(strip.Page("B")), -1);

  QWidget* chosen = nullptr;
  QObject::connect(&strip.Strip(), &TVKPageControl::ActivePageChangedByUser, [&](QWidget* page) { chosen = page; });
  strip.Press(strip.TabCentre(1));
  strip.Release(strip.TabCentre(1));
  EXPECT_EQ(chosen, strip.Page("C"));
  EXPECT_EQ(strip.Strip().ActivePage(), strip.Page("C"));

  // The hint shows C's full title, 3 pixels right of the tab and 1 below it.
  const QPoint inTab = strip.TabCentre(1);
  QHelpEvent help(QEvent::ToolTip, inTab, strip.Bar().mapToGlobal(inTab));
  QApplication::sendEvent(&strip.Bar(), &help);
  auto* hint = strip.Bar().findChild<QLabel*>();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), "C full title");
  const QRect tab = strip.Bar().TabRect(1);
  EXPECT_EQ(hint->pos(), strip.Bar().mapToGlobal(QPoint(tab.left() + 3, tab.top() + tab.height() + 1)));
}

TEST(PageControlTest, ProgrammaticActivationEmitsNothingAndHiddenPagesStayInPlace) {
  TStripFixture strip("*A H(hidden) B");
  int signals = 0;
  QObject::connect(&strip.Strip(), &TVKPageControl::ActivePageChangedByUser, [&] { ++signals; });
  strip.Strip().SetActivePage(strip.Page("B"));
  EXPECT_EQ(signals, 0);
  EXPECT_EQ(strip.Bar().count(), 2);
  EXPECT_EQ(strip.Bar().currentIndex(), 1);

  // Which page follows a removed active page is the owner's choice: the
  // strip picks none of its own, and a new page does not take the front.
  strip.Strip().RemovePage(strip.Page("B"));
  EXPECT_EQ(strip.Strip().ActivePage(), nullptr);
  EXPECT_EQ(strip.Order(), "A H(hidden)");
  strip.Strip().InsertPage(new QWidget(&strip.Strip()), -1, true);
  EXPECT_EQ(strip.Strip().ActivePage(), nullptr);
  strip.Strip().SetActivePage(strip.Page("A"));
  EXPECT_EQ(strip.Bar().currentIndex(), 0);
}

TEST(PageControlTest, ADeletedPageLeavesNoTab) {
  TStripFixture strip("A *B C");
  delete strip.Page("B");
  EXPECT_EQ(strip.Order(), "A C");
  EXPECT_EQ(strip.Bar().count(), 2);
  EXPECT_EQ(strip.Strip().ActivePage(), nullptr);
  EXPECT_FALSE(strip.Strip().grab().isNull());
}

// Tab shifting: the dragged tab ends up where the tab it was dropped on was.
struct TShiftCase {
  const char* Name;
  const char* Layout;
  int From;  // tab index; To -1: beside the tabs
  int To;
  const char* Order;
};
void PrintTo(const TShiftCase& c, std::ostream* os) { *os << c.Name; }

class TabShiftingTest : public ::testing::TestWithParam<TShiftCase> {};

TEST_P(TabShiftingTest, DraggingATab) {
  const TShiftCase& c = GetParam();
  TStripFixture strip(c.Layout);
  strip.Strip().SetAllowTabShifting(true);
  QApplication::processEvents();
  QWidget* dragged = strip.Strip().PageAtTab(c.From);
  QList<QPair<QWidget*, int>> shifted;
  QObject::connect(&strip.Strip(), &TVKPageControl::PageShifted,
                   [&](QWidget* page, int index) { shifted.append({page, index}); });

  const QRect last = strip.Bar().TabRect(strip.Bar().count() - 1);
  const QPoint beside(last.right() + 40, last.center().y());
  ASSERT_EQ(strip.Bar().TabAt(beside), -1);
  strip.Drag(strip.TabCentre(c.From), c.To < 0 ? beside : strip.TabCentre(c.To));

  EXPECT_EQ(strip.Order(), c.Order);
  const bool moved = strip.Order() != TStripFixture(c.Layout).Order();
  ASSERT_EQ(shifted.size(), moved ? 1 : 0);
  if (moved) {
    EXPECT_EQ(shifted[0], qMakePair(dragged, strip.Strip().PageIndexOf(dragged)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, TabShiftingTest,
    ::testing::Values(TShiftCase{"Forward", "A B C", 0, 2, "B C A"},
                      TShiftCase{"Backward", "A B C", 2, 0, "C A B"},
                      TShiftCase{"OntoItself", "A B C", 1, 1, "A B C"},
                      TShiftCase{"BesideTheTabs", "A B C", 0, -1, "A B C"},
                      TShiftCase{"ForwardOverHidden", "A H(hidden) B C", 0, 2, "H(hidden) B C A"},
                      TShiftCase{"BackwardOverHidden", "A H(hidden) B C", 2, 0, "C A H(hidden) B"},
                      TShiftCase{"OntoTabAfterHidden", "A H(hidden) B C", 0, 1, "H(hidden) B A C"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PageControlTest, ShiftingNeedsTheOptionAndThreePixels) {
  TStripFixture strip("A B C");
  QApplication::processEvents();
  strip.Drag(strip.TabCentre(0), strip.TabCentre(2));
  EXPECT_EQ(strip.Order(), "A B C");

  // Two pixels are a click, not a drag, even when released over another tab.
  strip.Strip().SetAllowTabShifting(true);
  const QPoint start = strip.Bar().TabRect(1).topLeft() + QPoint(1, 5);
  strip.Press(start);
  strip.Move(start + QPoint(-2, 0));
  strip.Release(start + QPoint(-2, 0));
  EXPECT_EQ(strip.Order(), "A B C");
}

// The bold active caption carries filler blanks; the others are trimmed.
TEST(PageControlTest, FillerFollowsTheActiveTab) {
  TStripFixture strip("*A B");
  const QString captionA = "Wide caption of page A ";
  const QString captionB = "Wide caption of page B";
  strip.Strip().SetPageCaption(strip.Page("A"), captionA);
  strip.Strip().SetPageCaption(strip.Page("B"), captionB);
  strip.Strip().SetBoldActiveTab(true);
  strip.Strip().RefreshActiveFiller();
  const QString filledA = WithBoldFiller(captionA, strip.Bar().font());
  ASSERT_GT(filledA.size(), captionA.trimmed().size()) << "the font's bold face must be wider";
  EXPECT_EQ(strip.Strip().PageCaption(strip.Page("A")), filledA);
  EXPECT_EQ(strip.Strip().PageCaption(strip.Page("B")), captionB);

  strip.Press(strip.TabCentre(1));  // the user chooses B
  EXPECT_EQ(strip.Strip().PageCaption(strip.Page("A")), captionA.trimmed());
  EXPECT_EQ(strip.Strip().PageCaption(strip.Page("B")), WithBoldFiller(captionB, strip.Bar().font()));
  EXPECT_EQ(strip.Bar().tabText(0), captionA.trimmed());

  strip.Strip().SetActivePage(strip.Page("A"));  // programmatic changes too
  EXPECT_EQ(strip.Strip().PageCaption(strip.Page("A")), filledA);
  EXPECT_EQ(strip.Strip().PageCaption(strip.Page("B")), captionB);
}

TEST(PageControlTest, NoFillerWithoutBoldActiveTab) {
  TStripFixture strip("*A B");
  strip.Strip().SetPageCaption(strip.Page("A"), "Wide caption of page A");
  strip.Strip().RefreshActiveFiller();
  EXPECT_EQ(strip.Strip().PageCaption(strip.Page("A")), "Wide caption of page A");
  strip.Press(strip.TabCentre(1));
  strip.Strip().SetPageCaption(strip.Page("B"), "Wide caption of page B");
  strip.Strip().RefreshActiveFiller();
  EXPECT_EQ(strip.Strip().PageCaption(strip.Page("B")), "Wide caption of page B");
  EXPECT_EQ(strip.Bar().tabText(1), "Wide caption of page B");
}

// Just enough blanks: one blank fewer would leave the text narrower than the
// bold caption less one bold blank.
TEST(BoldFillerTest, AppendsJustEnoughBlanks) {
  QFont font = QApplication::font();
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics normal(font), wide(bold);
  const int blank = wide.horizontalAdvance(' ');
  for (const QString caption : {"  Home page  ", "A long title of a news site - Section", "x", ""}) {
    const QString filled = WithBoldFiller(caption, font);
    const QString trimmed = caption.trimmed();
    ASSERT_TRUE(filled.startsWith(trimmed));
    const int blanks = int(filled.size() - trimmed.size());
    ASSERT_EQ(filled.mid(trimmed.size()), QString(blanks, ' '));
    const int target = wide.horizontalAdvance(trimmed) - blank;
    const int reached = normal.horizontalAdvance(trimmed) + blanks * blank;
    EXPECT_GE(reached, target) << caption.toStdString();
    if (blanks > 0) {
      EXPECT_LT(reached - blank, target) << caption.toStdString();
    }
  }
}

}  // namespace
