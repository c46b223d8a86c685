/*
 * Decides whether a page gets the new window it asks for, and whether the new tab may go to its
 * first address. The tests stand in order of precedence, and the first that settles the matter
 * returns.
 */
#include "browsing/blocking/popup_rules.h"

TNewWindowDecision DecideNewWindow(const TNewWindowRequest& request, const TPopupListCheck& checkPopupList) {
  if (request.AllowNextNewWindow) return {TNewWindowVerdict::Open, false};
  if (request.AltHeld && request.MsSinceLastClick < kAltClickMs) return {TNewWindowVerdict::OpenPlainTab, false};
  // Ctrl still held 400 ms after a Ctrl shortcut closed a tab does not count, and the later tests
  // decide.
  if (request.CtrlHeld && request.MsSinceCtrlClose >= kCtrlCloseMs) return {TNewWindowVerdict::Open, false};
  // A blocked opener gives the list's notice, but refuses nothing by itself.
  const bool listed = checkPopupList(request.OpenerAddress) == TListVerdict::Allowed;
  if (!request.BlockUnrequested || listed) return {TNewWindowVerdict::Open, listed};
  const bool clicked = request.LaunchKeyDown || request.MovesSinceClick <= kMovesAllowedAfterClick;
  if (!request.OpenerActive || request.OpenerClosing || !clicked) return {TNewWindowVerdict::Refuse, false};
  return {TNewWindowVerdict::Open, false};
}

TFirstNavigationVerdict DecideFirstNavigation(const QString& url, bool openerAllowed, bool ctrlHeld,
                                              const TPopupListCheck& checkPopupList) {
  if (url.startsWith(QLatin1String("javascript"))) return TFirstNavigationVerdict::RefuseSilently;
  // The list is asked last, so an allowed opener or a held Ctrl also avoids the check's notice.
  if (!openerAllowed && !ctrlHeld && checkPopupList(url) == TListVerdict::Blocked)
    return TFirstNavigationVerdict::RefuseListed;
  return TFirstNavigationVerdict::Accept;
}
