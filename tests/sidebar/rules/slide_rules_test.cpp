#include "sidebar/slide_rules.h"

#include <gtest/gtest.h>

TEST(BarWidth, StaysBetweenTheMinimumAndHalfTheScreen) {
  struct TCase {
    const char* Name;
    int Width;
    int Screen;
    int Expected;
  };
  const TCase cases[] = {
      {"a stored 80 is raised to 100", 80, 1024, 100},
      {"the minimum itself", 100, 1024, 100},
      {"a width inside the limits stays", 234, 1024, 234},
      {"700 on a 1024 screen stops at 512", 700, 1024, 512},
      {"half an odd screen is rounded down", 600, 1025, 512},
      {"the minimum wins on a tiny screen", 150, 120, 100},
  };
  for (const TCase& c : cases) EXPECT_EQ(ClampBarWidth(c.Width, c.Screen), c.Expected) << c.Name;
}

TEST(SlideRules, HoveringSlidesOutOnlyWithAutoOpenAndAfterTheFirstTickFindingTheMouseInside) {
  TSlideRules rules;
  rules.AutoOpen = true;
  EXPECT_EQ(rules.MouseEntered(), TSlideAction::StartTimer);
  EXPECT_EQ(rules.TimerInterval(), TSlideRules::kOpenDelayMs);
  // Left again before the first tick: the timer keeps polling.
  EXPECT_EQ(rules.MouseLeft(false), TSlideAction::None);
  EXPECT_EQ(rules.TimerTick(false), TSlideAction::None);
  EXPECT_EQ(rules.TimerTick(true), TSlideAction::SlideOut);
  EXPECT_EQ(rules.State, TSlideState::Floating);
  EXPECT_EQ(rules.MouseEntered(), TSlideAction::None);

  rules.AutoOpen = false;
  rules.Collapse();
  EXPECT_EQ(rules.MouseEntered(), TSlideAction::None);
  EXPECT_EQ(rules.TimerTick(true), TSlideAction::None);
  EXPECT_EQ(rules.TabStripClicked(), TSlideAction::SlideOut);
}

TEST(SlideRules, LeavingTheFloatingBarSlidesItBackWhenTheMouseStaysOutside) {
  TSlideRules rules;
  rules.State = TSlideState::Floating;
  // A menu of the bar took the mouse: the cursor is still over the bar.
  EXPECT_EQ(rules.MouseLeft(true), TSlideAction::None);
  EXPECT_EQ(rules.MouseLeft(false), TSlideAction::StartTimer);
  EXPECT_EQ(rules.TimerInterval(), TSlideRules::kCloseDelayMs);
  EXPECT_EQ(rules.TimerTick(true), TSlideAction::None);
  EXPECT_EQ(rules.TimerTick(false), TSlideAction::SlideBack);
  EXPECT_EQ(rules.State, TSlideState::Collapsed);
  EXPECT_EQ(rules.TabStripClicked(), TSlideAction::SlideOut);
}

TEST(SlideRules, APinnedBarNeverSlides) {
  TSlideRules rules;
  rules.AutoHide = false;
  rules.AutoOpen = true;
  EXPECT_EQ(rules.MouseEntered(), TSlideAction::None);
  EXPECT_EQ(rules.TabStripClicked(), TSlideAction::None);
  rules.State = TSlideState::Floating;
  EXPECT_EQ(rules.MouseLeft(false), TSlideAction::None);
}
