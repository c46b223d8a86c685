#include "browsing/nav_history/nav_stack.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <climits>

#include "browsing/nav_history/qstring_printer.h"

namespace {
// The list as text: addresses (with "@frame" for a named frame), the current
// one marked with "*", e.g. "A *B C".
QString Describe(const TNavStack& stack) {
  QStringList parts;
  for (int i = 0; i < stack.Count(); ++i) {
    const TNavStackEntry& entry = stack.Entry(i);
    QString text = entry.Address;
    if (!entry.FrameName.isEmpty()) text += "@" + entry.FrameName;
    parts << (i == stack.Position() ? "*" + text : text);
  }
  return parts.join(' ');
}

TNavStack StackOf(const QStringList& addresses) {
  TNavStack stack;
  for (const QString& address : addresses) stack.Append("title " + address, address, QString());
  return stack;
}
}  // namespace

TEST(TNavStack, PushKeepsTheFirstEntriesThenAppends) {
  struct Case {
    const char* name;
    int keep;
    const char* expected;
  };
  const Case cases[] = {
      {"keep fewer than all", 1, "A *D"},
      {"keep none", 0, "*D"},
      {"keep exactly all", 3, "A B C *D"},
      {"keep more than all", 7, "A B C *D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TNavStack stack = StackOf({"A", "B", "C"});
    stack.Push("title D", "D", c.keep, QString());
    EXPECT_EQ(Describe(stack), c.expected);
  }
}

TEST(TNavStack, SyncFollowsTheEnginesBackAndForwardState) {
  struct Case {
    const char* name;
    const char* address;
    const char* frame;
    bool back;
    bool forward;
    const char* expected;
  };
  const Case cases[] = {
      {"no back: first entry, whatever the address", "C", "", false, true, "*A B@main C B"},
      {"no forward: last entry", "A", "", true, false, "A B@main C *B"},
      {"both: first entry with address and frame", "B", "main", true, true, "A *B@main C B"},
      {"both: frame decides between equal addresses", "B", "", true, true, "A B@main C *B"},
      {"both: no match leaves the position", "X", "", true, true, "A B@main *C B"},
      {"address compared with letter case", "b", "main", true, true, "A B@main *C B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TNavStack stack;
    stack.Append("a", "A", "");
    stack.Append("b", "B", "main");
    stack.Append("c", "C", "");
    stack.Append("b", "B", "");
    stack.MoveBy(-1);
    stack.Sync(c.address, c.frame, c.back, c.forward);
    EXPECT_EQ(Describe(stack), c.expected);
  }
}

TEST(TNavStack, MoveByStaysWithinTheList) {
  struct Case {
    int offset;
    int expected;
  };
  // From the second of four entries.
  for (const Case& c : {Case{-1, 0}, Case{-2, 0}, Case{1, 2}, Case{2, 3}, Case{5, 3}, Case{INT_MIN, 0},
                        Case{INT_MAX, 3}}) {
    SCOPED_TRACE(c.offset);
    TNavStack stack = StackOf({"A", "B", "C", "D"});
    stack.MoveBy(-2);
    stack.MoveBy(c.offset);
    EXPECT_EQ(stack.Position(), c.expected);
  }
}

TEST(TNavStack, EmptyListStaysConsistent) {
  TNavStack stack;
  stack.MoveBy(-1);
  stack.Sync("A", "", true, false);
  stack.SetCurrentTitle("ignored");
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_EQ(stack.Position(), 0);

  stack = StackOf({"A", "B"});
  stack.SetCurrentTitle("New title");
  EXPECT_EQ(stack.Entry(1).Title, "New title");
  EXPECT_EQ(stack.Entry(0).Title, "title A");
  stack.Clear();
  EXPECT_EQ(Describe(stack), "");
}
