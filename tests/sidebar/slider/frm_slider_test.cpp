#include "sidebar/frm_slider.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFrame>
#include <QScreen>
#include <QSplitter>
#include <QMouseEvent>

#include "settings/options.h"
#include "shell/tab_strip/vk_page_control.h"
#include "sidebar/history_page.h"
#include "slider_fixture.h"
#include "support/wait_for.h"

namespace {
void Enter(QWidget& widget) {
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(&widget, &enter);
}

void Leave(QWidget& widget) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&widget, &leave);
}

void Mouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    buttons, {});
  QApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget, const QPoint& pos) {
  Mouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton);
  Mouse(widget, QEvent::MouseButtonRelease, pos, Qt::NoButton);
}

// A click on a tab of the strip.
void ClickTab(TVKPageControl* tabs, int tab) {
  const QPoint center = tabs->TabRect(tab).center();
  QWidget* bar = tabs->childAt(center);
  ASSERT_NE(bar, nullptr);
  Click(bar, bar->mapFrom(tabs, center));
}

int HalfScreen(const QWidget& widget) { return widget.screen()->geometry().width() / 2; }
}  // namespace

TEST_F(SliderTest, PinnedTheBarTakesAColumnBesideThePagesWithASplitter) {
  Options().SetInt(TIntOption::KelionBarWidth, 80);
  TfrmSlider& slider = MakeSlider(false, false);
  EXPECT_EQ(slider.BarWidth(), 100);
  slider.SetBarWidth(180);
  slider.SetShown(true);
  QApplication::processEvents();
  EXPECT_TRUE(FFrame->Dock()->isVisible());
  EXPECT_EQ(FFrame->Dock()->width(), 180);
  EXPECT_EQ(slider.geometry(), DockRect());
  EXPECT_TRUE(FFrame->Splitter()->handle(1)->isEnabled());
  EXPECT_EQ(FFrame->Dock()->maximumWidth(), HalfScreen(slider));
  EXPECT_LT(slider.geometry().right(), FContent->geometry().left());

  slider.SetDockRight(true);
  QApplication::processEvents();
  EXPECT_EQ(slider.Pages()->TabPosition(), TTabPosition::Right);
  EXPECT_GT(slider.geometry().left(), FContent->geometry().right());
  EXPECT_EQ(slider.geometry(), DockRect());

  slider.SetShown(false);
  EXPECT_FALSE(slider.isVisible());
  EXPECT_FALSE(FFrame->Dock()->isVisible());
}

TEST_F(SliderTest, TheWidthIsStoredWhenTheBarGoes) {
  TfrmSlider& slider = MakeSlider(false, false);
  slider.SetBarWidth(5000);
  EXPECT_EQ(slider.BarWidth(), HalfScreen(slider));
  FSlider.reset();
  EXPECT_EQ(Options().GetInt(TIntOption::KelionBarWidth), HalfScreen(FWindow));
}

class SliderSideTest : public SliderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SliderSideTest, AutoHideSlidesOutOverThePagesOnHoverAndBackWhenTheMouseLeaves) {
  const bool dockRight = GetParam();
  TfrmSlider& slider = MakeSlider(true, dockRight);
  slider.SetAutoOpen(true);
  slider.SetBarWidth(200);
  slider.SetShown(true);
  QApplication::processEvents();
  const int strip = slider.StripWidth();
  EXPECT_EQ(FFrame->Dock()->width(), strip);
  EXPECT_EQ(slider.geometry(), DockRect());
  EXPECT_FALSE(FFrame->Splitter()->handle(1)->isEnabled());

  QPoint cursor = slider.mapToGlobal(QPoint(5, 5));
  slider.CursorPos = [&cursor] { return cursor; };
  Enter(slider);
  ASSERT_TRUE(WaitFor([&] { return slider.SlideState() == TSlideState::Floating; }, 5000));
  EXPECT_EQ(slider.width(), strip + 200);
  EXPECT_EQ(slider.height(), FFrame->height());
  EXPECT_EQ(slider.geometry().left(), dockRight ? DockRect().left() - 200 : 0);
  EXPECT_TRUE(slider.findChild<QFrame*>("bvlGrab")->isVisible());
  // Sliding out does not move the page area: the bar lies over it.
  EXPECT_EQ(FFrame->Dock()->width(), strip);

  cursor = FContent->mapToGlobal(FContent->rect().center());
  Leave(slider);
  ASSERT_TRUE(WaitFor([&] { return slider.SlideState() == TSlideState::Collapsed; }, 5000));
  EXPECT_EQ(slider.geometry(), DockRect());
  EXPECT_EQ(slider.BarWidth(), 200);
}

INSTANTIATE_TEST_SUITE_P(Sides, SliderSideTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DockedRight" : "DockedLeft"; });

TEST_F(SliderTest, WithoutAutoOpenHoveringNeverSlidesButAClickOnATabDoes) {
  TfrmSlider& slider = MakeSlider(true, false);
  slider.SetAutoOpen(false);
  slider.SetShown(true);
  QApplication::processEvents();
  slider.CursorPos = [&slider] { return slider.mapToGlobal(QPoint(5, 5)); };
  Enter(slider);
  EXPECT_FALSE(slider.HoverTimer().isActive());
  EXPECT_EQ(slider.SlideState(), TSlideState::Collapsed);

  ClickTab(slider.Pages(), TfrmSlider::History);
  EXPECT_EQ(slider.SlideState(), TSlideState::Floating);
  EXPECT_EQ(slider.ActivePage(), TfrmSlider::History);
  EXPECT_TRUE(slider.HistoryPage()->Loaded());
}

TEST_F(SliderTest, AFloatingBarWidenedByItsEdgeKeepsAtMostHalfTheScreenWhenTheWindowLosesTheFocus) {
  TfrmSlider& slider = MakeSlider(true, false);
  slider.SetShown(true);
  QApplication::processEvents();
  ClickTab(slider.Pages(), TfrmSlider::Favorites);
  ASSERT_EQ(slider.SlideState(), TSlideState::Floating);

  auto* grab = slider.findChild<QFrame*>("bvlGrab");
  const QPoint start(1, 50);
  Mouse(grab, QEvent::MouseButtonPress, start, Qt::LeftButton);
  Mouse(grab, QEvent::MouseMove, start + QPoint(900, 0), Qt::LeftButton);
  Mouse(grab, QEvent::MouseButtonRelease, start + QPoint(900, 0), Qt::NoButton);
  EXPECT_GT(slider.width() - slider.StripWidth(), HalfScreen(slider));

  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&FWindow, &deactivate);
  QApplication::processEvents();
  EXPECT_EQ(slider.SlideState(), TSlideState::Collapsed);
  EXPECT_EQ(slider.BarWidth(), HalfScreen(slider));
  EXPECT_EQ(slider.geometry(), DockRect());
}

TEST_F(SliderTest, ADialogOfTheWindowKeepsTheFloatingBarOut) {
  TfrmSlider& slider = MakeSlider(true, false);
  slider.SetShown(true);
  QApplication::processEvents();
  ClickTab(slider.Pages(), TfrmSlider::Search);
  ASSERT_EQ(slider.SlideState(), TSlideState::Floating);
  QDialog dialog(&FWindow);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&FWindow, &deactivate);
  QApplication::processEvents();
  EXPECT_EQ(slider.SlideState(), TSlideState::Floating);
}

TEST_F(SliderTest, TheCloseButtonAsksTheWindowToHideTheBar) {
  TfrmSlider& slider = MakeSlider(false, false);
  slider.SetShown(true);
  QWidget* close = slider.findChild<QWidget*>("tbClose");
  Click(close, close->rect().center());
  EXPECT_EQ(FHost.Calls, QStringList({"hide"}));
}
