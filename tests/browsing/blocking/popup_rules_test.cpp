// The rules that decide a page's request for a new window.
#include <gtest/gtest.h>

#include "browsing/blocking/popup_rules.h"

namespace {
using NV = TNewWindowVerdict;

// A request right after a click: nothing held, the tab active, no moves.
TNewWindowRequest Clicked() {
  TNewWindowRequest request;
  request.MsSinceLastClick = 100;
  // The last close with Ctrl lies far back, so it does not take away the pass that a held Ctrl
  // gives.
  request.MsSinceCtrlClose = 1'000'000;
  request.OpenerAddress = QStringLiteral("http://site.example/page");
  return request;
}

// Raised by the page while it loads: no click since.
TNewWindowRequest FromLoadScript() {
  TNewWindowRequest request = Clicked();
  // The number of moves alone makes the click too old. The 60 seconds below also put it outside
  // the half second in which Alt counts.
  request.MovesSinceClick = kMovesAfterLoad;
  request.MsSinceLastClick = 60'000;
  return request;
}

struct TNewWindowCase {
  const char* Name;
  TNewWindowRequest Request;
  TListVerdict OpenerInList;
  NV Expected;
  bool OpenerListed;
  bool ListAsked;
};

// The request is taken by value, so each row changes a copy and the base request stays as it was.
template <typename Change>
TNewWindowRequest With(TNewWindowRequest request, Change change) {
  change(request);
  return request;
}

// The rows sit on both sides of the limits: two moves after a click still open and three refuse,
// Alt counts at 499 ms and no longer at 500. The one-shot pass, Alt and Ctrl are settled before
// the list is asked. An exception for the opener then outweighs the lack of a click, while a
// blocked opener decides nothing. An opener that is closing or not active is refused even right
// after a click.
const TNewWindowCase kCases[] = {
    {"AClickOpens", Clicked(), TListVerdict::NoMatch, NV::Open, false, true},
    {"TwoMovesAfterTheClickStillOpen", With(Clicked(), [](auto& r) { r.MovesSinceClick = 2; }),
     TListVerdict::NoMatch, NV::Open, false, true},
    {"ThreeMovesRefuse", With(Clicked(), [](auto& r) { r.MovesSinceClick = 3; }), TListVerdict::NoMatch, NV::Refuse,
     false, true},
    {"ALoadScriptIsRefused", FromLoadScript(), TListVerdict::NoMatch, NV::Refuse, false, true},
    {"ALaunchKeyCountsAsAClick", With(FromLoadScript(), [](auto& r) { r.LaunchKeyDown = true; }),
     TListVerdict::NoMatch, NV::Open, false, true},
    {"TheOneShotPassOpensWithoutAsking", With(FromLoadScript(), [](auto& r) { r.AllowNextNewWindow = true; }),
     TListVerdict::Blocked, NV::Open, false, false},
    {"AltSoonAfterAClickOpensAPlainTab", With(FromLoadScript(), [](auto& r) {
       r.AltHeld = true;
       r.MsSinceLastClick = 499;
     }),
     TListVerdict::NoMatch, NV::OpenPlainTab, false, false},
    {"AltLongAfterTheClickIsNoPass", With(FromLoadScript(), [](auto& r) {
       r.AltHeld = true;
       r.MsSinceLastClick = 500;
     }),
     TListVerdict::NoMatch, NV::Refuse, false, true},
    {"CtrlOpens", With(FromLoadScript(), [](auto& r) { r.CtrlHeld = true; }), TListVerdict::NoMatch, NV::Open, false,
     false},
    {"CtrlRightAfterACtrlCloseIsNoPass", With(FromLoadScript(), [](auto& r) {
       r.CtrlHeld = true;
       r.MsSinceCtrlClose = 999;
     }),
     TListVerdict::NoMatch, NV::Refuse, false, true},
    {"AnOpenerExceptionOpensAndIsKept", FromLoadScript(), TListVerdict::Allowed, NV::Open, true, true},
    {"ABlockedOpenerRefusesNothingByItself", Clicked(), TListVerdict::Blocked, NV::Open, false, true},
    {"UnrequestedAllowedWhenNotBlocked", With(FromLoadScript(), [](auto& r) { r.BlockUnrequested = false; }),
     TListVerdict::NoMatch, NV::Open, false, true},
    {"ATabBehindIsRefusedEvenAfterAClick", With(Clicked(), [](auto& r) { r.OpenerActive = false; }),
     TListVerdict::NoMatch, NV::Refuse, false, true},
    {"AClosingTabIsRefused", With(Clicked(), [](auto& r) { r.OpenerClosing = true; }), TListVerdict::NoMatch,
     NV::Refuse, false, true},
};

class NewWindowRules : public testing::TestWithParam<TNewWindowCase> {};

TEST_P(NewWindowRules, Decide) {
  const TNewWindowCase& c = GetParam();
  QStringList asked;
  // The callback notes the addresses it is asked about. Comparing the whole list below shows that
  // the opener's address was asked for exactly once, or that nothing was.
  const TNewWindowDecision decision = DecideNewWindow(c.Request, [&](const QString& address) {
    asked << address;
    return c.OpenerInList;
  });
  EXPECT_EQ(decision.Verdict, c.Expected);
  EXPECT_EQ(decision.OpenerListed, c.OpenerListed);
  EXPECT_EQ(asked, c.ListAsked ? QStringList{c.Request.OpenerAddress} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Cases, NewWindowRules, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TFirstCase {
  const char* Name;
  const char* Url;
  bool OpenerAllowed;
  bool CtrlHeld;
  TListVerdict InList;
  TFirstNavigationVerdict Expected;
};

using FV = TFirstNavigationVerdict;

// The javascript: row sets both OpenerAllowed and CtrlHeld, and the address is refused all the
// same: they lift the check against the list, not this one. It also has a verdict of its own,
// apart from RefuseListed.
const TFirstCase kFirstCases[] = {
    {"APlainAddressShows", "http://a.example/", false, false, TListVerdict::NoMatch, FV::Accept},
    {"AListedAddressIsRefused", "http://a.example/", false, false, TListVerdict::Blocked, FV::RefuseListed},
    {"AnAllowedOpenerSkipsTheList", "http://a.example/", true, false, TListVerdict::Blocked, FV::Accept},
    {"CtrlSkipsTheList", "http://a.example/", false, true, TListVerdict::Blocked, FV::Accept},
    {"JavascriptGoesSilently", "javascript:void(0)", true, true, TListVerdict::NoMatch, FV::RefuseSilently},
    {"JavascriptIsCaseSensitive", "JavaScript:void(0)", false, false, TListVerdict::NoMatch, FV::Accept},
};

class FirstNavigationRules : public testing::TestWithParam<TFirstCase> {};

TEST_P(FirstNavigationRules, Decide) {
  const TFirstCase& c = GetParam();
  // The answer is fixed for the row whatever address is asked, so these cases test the decision
  // and not the matching.
  EXPECT_EQ(DecideFirstNavigation(QString::fromLatin1(c.Url), c.OpenerAllowed, c.CtrlHeld,
                                  [&](const QString&) { return c.InList; }),
            c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstNavigationRules, testing::ValuesIn(kFirstCases),
                         [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
