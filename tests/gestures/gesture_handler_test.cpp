/*
 * Feeds button and move events to the gesture recognizer and checks which gesture fires and
 * whether the right button's release is swallowed, that is, kept from the page. TRecorded gives
 * every gesture an event that notes its strokes. A table covers drawn gestures, and single tests
 * cover clicks with the other button held, a reset and the stroke distance. The last part checks
 * that a context menu waits for the decision made at the release, whichever of the two comes
 * first.
 */
#include "gestures/gesture_handler.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "browsing/engine/context_menu_hold.h"

namespace {

// A recognizer whose ten events record their strokes.
struct TRecorded {
  TVKGestureHandler Handler;
  QStringList Fired;
  TRecorded() {
    for (int i = 0; i < TVKGestureHandler::kGestureCount; ++i) {
      const auto gesture = static_cast<TVKGestureHandler::TGesture>(i);
      // The events keep a pointer to this object, so a TRecorded must not be copied or moved: the
      // copy's handler would still write into the first one's list.
      Handler.SetEvent(gesture, [this, gesture] { Fired << TVKGestureHandler::Strokes(gesture); });
    }
  }
  // Right press at the origin, the moves as offsets from it, the release.
  bool Draw(const QList<QPoint>& moves) {
    // The press is at 100, 100, so a recognizer that measured from 0, 0 instead of from the press
    // would give wrong strokes.
    Handler.GestureRightDown({100, 100});
    for (const QPoint& move : moves) Handler.GestureMove(QPoint(100, 100) + move);
    return Handler.GestureRightUp();
  }
};

struct TStrokeCase {
  const char* Name;
  QList<QPoint> Moves;  // positions relative to the press point
  QString Strokes;      // what the moves spell
  QString Fired;        // the gesture that fires, empty for none
};

class GestureStrokes : public ::testing::TestWithParam<TStrokeCase> {};

TEST_P(GestureStrokes, TheMovesSpellTheStrokesAndTheWholeSequenceNamesTheGesture) {
  const TStrokeCase& c = GetParam();
  TRecorded recorded;
  recorded.Handler.GestureRightDown({100, 100});
  for (const QPoint& move : c.Moves) recorded.Handler.GestureMove(QPoint(100, 100) + move);
  // Read before the release, since the release clears the strokes. They can spell a sequence that
  // names no gesture: LU is spelled, yet nothing fires.
  EXPECT_EQ(recorded.Handler.StrokesSoFar(), c.Strokes);
  const bool swallowed = recorded.Handler.GestureRightUp();
  EXPECT_EQ(recorded.Fired, c.Fired.isEmpty() ? QStringList() : QStringList{c.Fired});
  EXPECT_EQ(swallowed, !c.Fired.isEmpty()) << "a release that fired nothing reaches the page";
  EXPECT_TRUE(recorded.Handler.StrokesSoFar().isEmpty());
}

// Moves are positions, not steps. 15 down is too short, but 25 down is measured from the press and
// gives D; measured from the move before it would be only 10. After a stroke the measuring starts
// again from its end: in UpDownRefreshes the pointer goes from -30 to 10, which is 40 down and
// gives D, though it is only 10 below the press.
INSTANTIATE_TEST_SUITE_P(
    Table, GestureStrokes,
    ::testing::Values(
        TStrokeCase{"LeftThenUpIsNoGesture", {{-30, 0}, {-30, -30}}, "LU", ""},
        TStrokeCase{"ShortMovesAccumulateFromThePress", {{0, 15}, {0, 25}}, "D", "D"},
        TStrokeCase{"ARepeatedDirectionCountsOnce", {{0, 40}, {0, 80}, {40, 80}}, "DR", "DR"},
        TStrokeCase{"AnExactDiagonalDownRightIsIgnored", {{25, 25}}, "", ""},
        TStrokeCase{"AnUpRightDiagonalIsUp", {{25, -25}}, "U", ""},
        TStrokeCase{"UpDownRefreshes", {{0, -30}, {0, 10}}, "UD", "UD"},
        TStrokeCase{"DownRightUpClosesAll", {{0, 30}, {30, 30}, {30, 0}}, "DRU", "DRU"},
        TStrokeCase{"LeftGoesBack", {{-21, 3}}, "L", "L"},
        TStrokeCase{"BelowTheDistanceNothing", {{-19, 0}, {0, 19}}, "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(GestureRocker, RightHeldAndALeftClickGoesBackAtTheLeftReleaseAndTheRightReleaseIsSwallowed) {
  TRecorded recorded;
  recorded.Handler.GestureRightDown({0, 0});
  recorded.Handler.GestureLeftDown();
  // The left press alone decides nothing; the gesture waits for the left release.
  EXPECT_TRUE(recorded.Fired.isEmpty());
  recorded.Handler.GestureLeftUp();
  EXPECT_EQ(recorded.Fired, QStringList{"L"});
  // This release belongs to the gesture that has already fired, so it is swallowed without firing
  // a second one.
  EXPECT_TRUE(recorded.Handler.GestureRightUp());
  EXPECT_EQ(recorded.Fired, QStringList{"L"});
  // The swallow was for that one release only.
  EXPECT_FALSE(recorded.Draw({}));
}

// The other way round: the left button goes down first, and R has fired once the right button is
// up, without any move or left release.
TEST(GestureRocker, LeftHeldAndARightClickGoesForward) {
  TRecorded recorded;
  recorded.Handler.GestureLeftDown();
  recorded.Handler.GestureRightDown({0, 0});
  EXPECT_TRUE(recorded.Handler.GestureRightUp());
  EXPECT_EQ(recorded.Fired, QStringList{"R"});
}

TEST(GestureHandler, AResetMidGestureForgetsTheStrokesAndTheButtons) {
  TRecorded recorded;
  recorded.Handler.GestureRightDown({0, 0});
  recorded.Handler.GestureMove({-30, 0});
  recorded.Handler.GestureReset();  // the page scrolled
  // This is 90 from the press and would be a stroke to the left if the button still counted as
  // held.
  recorded.Handler.GestureMove({-90, 0});
  EXPECT_FALSE(recorded.Handler.GestureRightUp());
  EXPECT_TRUE(recorded.Fired.isEmpty());
}

// The result of the release says that the strokes name a gesture, not that an event ran: D is
// recognized here although SetEvent was never called.
TEST(GestureHandler, AGestureWithoutAnAssignedEventStillSwallowsTheRelease) {
  TVKGestureHandler handler;
  handler.GestureRightDown({0, 0});
  handler.GestureMove({0, 40});
  EXPECT_TRUE(handler.GestureRightUp());
}

TEST(GestureHandler, TheStrokeDistanceIsTheOneSet) {
  TRecorded recorded;
  recorded.Handler.SetGesturePixels(50);
  EXPECT_FALSE(recorded.Draw({{-40, 0}}));
  // The distance itself is already enough: 40 of 50 gives nothing, exactly 50 gives a stroke.
  EXPECT_TRUE(recorded.Draw({{-50, 0}}));
  EXPECT_EQ(recorded.Fired, QStringList{"L"});
}

TEST(GestureHandler, OnlyAMoveOfTheStrokeDistanceFromThePressMakesTheClickADrag) {
  TVKGestureHandler handler;
  handler.GestureRightDown({0, 0});
  // The straight distance is about 27, more than 20, and still this is no drag: across and down
  // are measured separately, and each is only 19.
  handler.GestureMove({19, -19});
  EXPECT_FALSE(handler.MovedSincePress());
  handler.GestureMove({20, 20});  // an ignored diagonal, but far enough
  EXPECT_TRUE(handler.MovedSincePress());
  handler.GestureRightUp();
  handler.GestureRightDown({0, 0});
  // A new press starts the measuring again, so the earlier drag is forgotten.
  EXPECT_FALSE(handler.MovedSincePress());
}

TEST(GestureHandler, TheScrollBarStripIsTheRightmostScrollBarWidth) {
  EXPECT_TRUE(InScrollBarStrip(790, 800, 15));
  // The strip starts at 800 - 15 = 785, and that column belongs to it.
  EXPECT_TRUE(InScrollBarStrip(785, 800, 15));
  EXPECT_FALSE(InScrollBarStrip(784, 800, 15));
}

// The page's context menu against the right button.
struct THoldCase {
  const char* Name;
  bool MenuBeforeRelease;
  bool Open;
};

class ContextMenuHold : public ::testing::TestWithParam<THoldCase> {};

TEST_P(ContextMenuHold, TheMenuOpensOnlyWhenTheReleaseSaysSoWhicheverComesFirst) {
  const THoldCase& c = GetParam();
  TContextMenuHold hold;
  int shown = 0;
  hold.Hold();
  if (c.MenuBeforeRelease) hold.MenuRequested([&] { ++shown; });
  EXPECT_EQ(shown, 0);
  hold.Release(c.Open);
  // When the release comes first, its decision has to be kept for the menu that follows. It is
  // used up by that one menu, as the request after this shows.
  if (!c.MenuBeforeRelease) hold.MenuRequested([&] { ++shown; });
  EXPECT_EQ(shown, c.Open ? 1 : 0);
  // Without a new hold the next menu (the keyboard's) opens at once.
  hold.MenuRequested([&] { ++shown; });
  EXPECT_EQ(shown, c.Open ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, ContextMenuHold,
                         ::testing::Values(THoldCase{"MenuFirstOpened", true, true},
                                           THoldCase{"MenuFirstDropped", true, false},
                                           THoldCase{"ReleaseFirstOpened", false, true},
                                           THoldCase{"ReleaseFirstDropped", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
