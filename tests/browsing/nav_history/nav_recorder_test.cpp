#include "browsing/nav_history/nav_recorder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "browsing/nav_history/nav_menu.h"
#include "browsing/nav_history/qstring_printer.h"

namespace {
// The engine as a tab's control would report it: the test sets what the
// page says; history moves are recorded.
class TFakeEngine : public TNavHistoryEngine {
 public:
  bool HasDocument() const override { return Document; }
  int FrameCount() const override { return Frames; }
  int HistoryLength() const override { return Document ? Length : 0; }
  QString LocationName() const override { return Title; }
  void GoHistory(int offset) override { Moves << offset; }

  bool Document = true;
  int Frames = 0;
  int Length = 0;
  QString Title;
  QList<int> Moves;
};

constexpr TNavFrame kTop = 1;
constexpr TNavFrame kLeftFrame = 2;
constexpr TNavFrame kMainFrame = 3;

// One tab's control and its recorder, driven the way the wrapper drives them.
struct TTab {
  // A whole navigation of one frame: the request, the engine's new back and
  // forward state and history length, the completion, then the title.
  void Visit(const QString& url, int historyLength, bool back, bool forward, TNavFrame frame = kTop,
             const QString& target = QString()) {
    Recorder.BeforeNavigate2(frame, frame == kTop, url, target);
    Complete(url, historyLength, back, forward, frame);
  }

  void Complete(const QString& url, int historyLength, bool back, bool forward, TNavFrame frame = kTop) {
    Recorder.BackStateChange(back);
    Recorder.ForwardStateChange(forward);
    Engine.Length = historyLength;
    Engine.Title = "title " + url;
    Recorder.NavigateComplete2(frame, url);
    Recorder.TitleChange("title " + url);
  }

  // New pages one after another, as a user following links opens them.
  void OpenPages(const QStringList& urls) {
    for (const QString& url : urls) Visit(url, Engine.Length + 1, Engine.Length > 0, false);
  }

  // The list as text: addresses (with "@frame" for a named frame), the
  // current one marked with "*", e.g. "A *B C".
  QString History() const {
    QStringList parts;
    const TNavStack& stack = Recorder.History();
    for (int i = 0; i < stack.Count(); ++i) {
      QString text = stack.Entry(i).Address;
      if (!stack.Entry(i).FrameName.isEmpty()) text += "@" + stack.Entry(i).FrameName;
      parts << (i == stack.Position() ? "*" + text : text);
    }
    return parts.join(' ');
  }

  TFakeEngine Engine;
  TNavRecorder Recorder{Engine};
};

QString Describe(const QList<TNavMenuItem>& items) {
  QStringList parts;
  for (const TNavMenuItem& item : items) parts << QString("%1|%2|%3").arg(item.Caption, item.Hint).arg(item.Tag);
  return parts.join(", ");
}
}  // namespace

TEST(TNavRecorder, OpenedPagesFormTheBackList) {
  TTab tab;
  tab.OpenPages({"A", "B", "C"});
  EXPECT_EQ(tab.History(), "A B *C");
  EXPECT_EQ(tab.Recorder.History().Entry(2).Title, "title C");
  EXPECT_EQ(Describe(BackMenuItems(tab.Recorder.History())), "title B|B|-1, title A|A|-2");
  EXPECT_EQ(Describe(ForwardMenuItems(tab.Recorder.History())), "");
}

// What a completed navigation does to the list A B C (recorded at history
// length 3, C current), by the history length and forward state it reports.
TEST(TNavRecorder, CompletedNavigationFollowsTheHistoryLength) {
  struct Case {
    const char* name;
    int length;
    bool back;
    bool forward;
    const char* expected;
  };
  const Case cases[] = {
      {"longer: a new page is appended", 4, true, false, "A B C *D"},
      {"longer with forward enabled: only a move", 4, true, true, "A B *C"},
      // The engine's history is full: it dropped A to make room for D.
      {"same length at the last entry: the oldest gives way", 3, true, false, "B C *D"},
      {"same length without back: the first entry", 3, false, true, "*A B C"},
      // After going back to A a new page D leaves the history A D: the
      // reported length counts D, so one entry stays before it.
      {"shorter: forward entries are cut off", 2, true, false, "A *D"},
      {"shorter by more", 1, false, false, "*D"},
      {"length 0: the list starts again", 0, false, false, "*D"},
      {"length 0 with forward enabled: only a move", 0, false, true, "*A B C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTab tab;
    tab.OpenPages({"A", "B", "C"});
    tab.Visit("D", c.length, c.back, c.forward);
    EXPECT_EQ(tab.History(), c.expected);
  }
}

// Going back two pages and opening a new one keeps the list in step with
// the engine's history, so the back list still names the right pages.
TEST(TNavRecorder, NewPageAfterGoingBackReplacesTheForwardEntries) {
  TTab tab;
  tab.OpenPages({"A", "B", "C", "E"});
  tab.Recorder.GoHistory(-2);
  tab.Complete("B", 4, true, true);
  EXPECT_EQ(tab.History(), "A *B C E");
  tab.Visit("D", 3, true, false);
  EXPECT_EQ(tab.History(), "A B *D");
  EXPECT_EQ(Describe(BackMenuItems(tab.Recorder.History())), "title B|B|-1, title A|A|-2");
}

// A completion that leaves the history length alone is either a move
// through the history or a new page; the list must tell which. Each step is
// the control's navigation, after a jump from the lists when listJump is set.
TEST(TNavRecorder, SameLengthTellsMovesFromNewPages) {
  struct Step {
    int listJump;
    const char* url;
    int length;
    bool back;
    bool forward;
  };
  struct Case {
    const char* name;
    QStringList opened;
    QList<Step> steps;
    const char* expected;
  };
  const Case cases[] = {
      {"back one, then a new page",
       {"A", "B", "C"},
       {{0, "B", 3, true, true}, {0, "D", 3, true, false}},
       "A B *D"},
      {"back two, then a new page",
       {"A", "B", "C", "D"},
       {{0, "C", 4, true, true}, {0, "B", 4, true, true}, {0, "E", 3, true, false}},
       "A B *E"},
      {"back one at the cap, then a new page",
       {"A", "B", "C"},
       {{0, "D", 3, true, false}, {0, "C", 3, true, true}, {0, "E", 3, true, false}},
       "B C *E"},
      {"back step from the list", {"A", "B", "C"}, {{-1, "B", 3, true, true}}, "A *B C"},
      {"back, then forward to the last entry",
       {"A", "B", "C"},
       {{-2, "A", 3, false, true}, {0, "B", 3, true, true}, {0, "C", 3, true, false}},
       "A B *C"},
      {"forward from the list to the last entry",
       {"A", "B", "C"},
       {{-1, "B", 3, true, true}, {1, "C", 3, true, false}},
       "A B *C"},
      {"reload of the last page", {"A", "B", "C"}, {{0, "C", 3, true, false}}, "A B *C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTab tab;
    tab.OpenPages(c.opened);
    for (const Step& step : c.steps) {
      if (step.listJump) tab.Recorder.GoHistory(step.listJump);
      tab.Visit(step.url, step.length, step.back, step.forward);
    }
    EXPECT_EQ(tab.History(), c.expected);
  }
}

TEST(TNavRecorder, WhichNavigationsAreRecorded) {
  struct Case {
    const char* name;
    int framesOfTopPage;
    TNavFrame frame;
    const char* url;
    const char* target;
    const char* expected;
  };
  const Case cases[] = {
      {"top frame", 0, kTop, "X", "", "A *X"},
      {"mailto address", 0, kTop, "mailto:a@b.c", "", "*A"},
      {"javascript address", 0, kTop, "javascript:go()", "", "*A"},
      {"prefix is case-sensitive", 0, kTop, "MAILTO:a@b.c", "", "A *MAILTO:a@b.c"},
      {"named frame of a frameset", 2, kMainFrame, "X", "main", "A *X@main"},
      {"frame without a target name", 2, kMainFrame, "X", "", "*A"},
      {"named frame but no frameset", 0, kMainFrame, "X", "main", "*A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTab tab;
    tab.Engine.Frames = c.framesOfTopPage;
    tab.OpenPages({"A"});
    tab.Visit(c.url, 2, true, false, c.frame, c.target);
    EXPECT_EQ(tab.History(), c.expected);
  }
}

// Inside a frameset each named frame's pages are entries of their own; the
// same address in another frame is another entry when moving back.
TEST(TNavRecorder, FramesetEntriesAreToldApartByFrame) {
  TTab tab;
  tab.Engine.Frames = 2;
  tab.OpenPages({"F"});
  tab.Visit("P", 2, true, false, kMainFrame, "main");
  tab.Visit("P", 3, true, false, kLeftFrame, "left");
  tab.Visit("Q", 4, true, false, kMainFrame, "main");
  EXPECT_EQ(tab.History(), "F P@main P@left *Q@main");

  // The engine goes back to the left frame's P: the move lands on that
  // entry, not on the main frame's P before it.
  tab.Recorder.GoHistory(-3);
  tab.Complete("P", 4, true, true, kLeftFrame);  // not requested first: not followed
  EXPECT_EQ(tab.History(), "*F P@main P@left Q@main");
  tab.Recorder.BeforeNavigate2(kLeftFrame, false, "P", "left");
  tab.Complete("P", 4, true, true, kLeftFrame);
  EXPECT_EQ(tab.History(), "F P@main *P@left Q@main");
}

// One navigation is followed at a time, until its frame completes.
TEST(TNavRecorder, PendingNavigationRules) {
  TTab tab;
  tab.Engine.Frames = 2;
  tab.OpenPages({"F"});

  // A second frame's request while the first is pending is not followed.
  tab.Recorder.BeforeNavigate2(kMainFrame, false, "M", "main");
  tab.Recorder.BeforeNavigate2(kLeftFrame, false, "L", "left");
  tab.Complete("L", 2, true, false, kLeftFrame);
  EXPECT_EQ(tab.History(), "*F");
  tab.Complete("M", 3, true, false, kMainFrame);
  EXPECT_EQ(tab.History(), "F *M@main");

  // A refused request frees the way for the next one.
  tab.Recorder.BeforeNavigate2(kMainFrame, false, "N", "main");
  tab.Recorder.NavigationCancelled(kMainFrame);
  tab.Visit("O", 4, true, false, kLeftFrame, "left");
  EXPECT_EQ(tab.History(), "F M@main *O@left");

  // A frame navigation that never completes gives way to a new top page.
  tab.Recorder.BeforeNavigate2(kMainFrame, false, "lost", "main");
  tab.Visit("T", 5, true, false);
  EXPECT_EQ(tab.History(), "F M@main O@left *T");
}

// The order Qt WebEngine reports a page in: its address as its title before
// the commit is heard, its own title some time after it.
TEST(TNavRecorder, ATitleBeforeTheCommitNamesTheComingPageNotTheCurrentOne) {
  TTab tab;
  for (const QString url : {"A", "B", "C"}) {
    tab.Recorder.BeforeNavigate2(kTop, true, url, QString());
    tab.Recorder.TitleChange(url);
    tab.Recorder.BackStateChange(tab.Engine.Length > 0);
    tab.Engine.Length += 1;
    tab.Engine.Title = url;
    tab.Recorder.NavigateComplete2(kTop, url);
    tab.Recorder.TitleChange("Title " + url);
  }
  EXPECT_EQ(Describe(BackMenuItems(tab.Recorder.History())), "Title B|B|-1, Title A|A|-2");
  EXPECT_EQ(tab.Recorder.History().Entry(2).Title, "Title C");

  // A refused navigation leaves the page: a title heard meanwhile is its own.
  tab.Recorder.BeforeNavigate2(kTop, true, "D", QString());
  tab.Recorder.TitleChange("C renamed");
  tab.Recorder.NavigationCancelled(kTop);
  EXPECT_EQ(tab.Recorder.History().Entry(2).Title, "C renamed");
  tab.Recorder.TitleChange("C again");
  EXPECT_EQ(tab.Recorder.History().Entry(2).Title, "C again");
}

TEST(TNavRecorder, GoHistoryMovesPageAndPositionWithinBounds) {
  struct Case {
    const char* name;
    int offset;
    const char* expected;
  };
  const Case cases[] = {
      {"second item of the back list", -2, "A *B C D E"},
      {"beyond the first entry", -9, "*A B C D E"},
      {"first item of the forward list", 1, "A B C D *E"},
      {"beyond the last entry", 9, "A B C D *E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTab tab;
    tab.OpenPages({"A", "B", "C", "D", "E"});
    tab.Recorder.GoHistory(-1);
    tab.Recorder.GoHistory(c.offset);
    EXPECT_EQ(tab.History(), c.expected);
    EXPECT_EQ(tab.Engine.Moves, QList<int>({-1, c.offset}));
  }

  TTab withoutDocument;
  withoutDocument.OpenPages({"A", "B"});
  withoutDocument.Engine.Document = false;
  withoutDocument.Recorder.GoHistory(-1);
  EXPECT_EQ(withoutDocument.History(), "A *B");
  EXPECT_TRUE(withoutDocument.Engine.Moves.isEmpty());
}

TEST(TNavRecorder, DropDownListsShowTitlesAsTypedAndEveryEntry) {
  TTab tab;
  tab.OpenPages({"A", "B", "C", "D", "E"});
  tab.Recorder.GoHistory(-2);
  tab.Recorder.TitleChange("Tom & Jerry && co");
  EXPECT_EQ(Describe(BackMenuItems(tab.Recorder.History())), "title B|B|-1, title A|A|-2");
  EXPECT_EQ(Describe(ForwardMenuItems(tab.Recorder.History())), "title D|D|1, title E|E|2");
  EXPECT_EQ(tab.Recorder.History().Entry(2).Title, "Tom & Jerry && co");

  tab.Recorder.GoHistory(1);
  EXPECT_EQ(Describe(BackMenuItems(tab.Recorder.History())),
            "Tom && Jerry &&&& co|C|-1, title B|B|-2, title A|A|-3");

  TTab empty;
  empty.Recorder.TitleChange("no entry to rename");
  EXPECT_TRUE(BackMenuItems(empty.Recorder.History()).isEmpty());
  EXPECT_TRUE(ForwardMenuItems(empty.Recorder.History()).isEmpty());
}
