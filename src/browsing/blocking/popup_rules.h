#pragma once

#include <QString>
#include <functional>

#include "browsing/blocking/list_match.h"

// What the popup rules know when a page of a tab asks for a new window.
struct TNewWindowRequest {
  // The tab's one-shot pass (the side bar's search pane sets it).
  bool AllowNextNewWindow = false;
  bool AltHeld = false;
  bool CtrlHeld = false;
  // Since the last click into the tab's page, and since the last tab was
  // closed with a Ctrl shortcut; a large value when there was none.
  qint64 MsSinceLastClick = 0;
  qint64 MsSinceCtrlClose = 0;
  // The option that refuses popups the person did not ask for.
  bool BlockUnrequested = true;
  bool OpenerActive = true;
  bool OpenerClosing = false;
  // The last key in the page was Enter or Alt with a key.
  bool LaunchKeyDown = false;
  // Mouse moves over the page since the last click (3 after a load).
  int MovesSinceClick = 0;
  QString OpenerAddress;
};

enum class TNewWindowVerdict {
  // A hidden tab that shows itself at its first navigation.
  Open,
  // Alt with a click: a plain tab of its own, without the popup checks.
  OpenPlainTab,
  // Refused as unrequested (the notice says so).
  Refuse,
};

struct TNewWindowDecision {
  TNewWindowVerdict Verdict = TNewWindowVerdict::Refuse;
  // The opener's address is an exception of the popup list: the new tab's
  // first address is not checked.
  bool OpenerListed = false;
};

// Checks an address against the popup list, with the check's own side
// effects (a blocked verdict gives the notice).
using TPopupListCheck = std::function<TListVerdict(const QString& address)>;

// The decision on a page's request for a new window. The caller clears the
// one-shot pass and gives the notice of a refusal.
TNewWindowDecision DecideNewWindow(const TNewWindowRequest& request, const TPopupListCheck& checkPopupList);

enum class TFirstNavigationVerdict {
  Accept,
  // A "javascript" address: the tab goes without a notice.
  RefuseSilently,
  // Blocked by the popup list (its check gave the notice).
  RefuseListed,
};

// The first address of a tab opened for a new window.
TFirstNavigationVerdict DecideFirstNavigation(const QString& url, bool openerAllowed, bool ctrlHeld,
                                              const TPopupListCheck& checkPopupList);

// A request raised while a page loads is unrequested until the next click.
inline constexpr int kMovesAfterLoad = 3;
// A click followed by more moves than this is no request for a window.
inline constexpr int kMovesAllowedAfterClick = 2;
inline constexpr qint64 kAltClickMs = 500;
inline constexpr qint64 kCtrlCloseMs = 1000;
