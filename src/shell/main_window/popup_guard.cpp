#include "shell/main_window/popup_guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <limits>

#include "browsing/blocking/popup_rules.h"
#include "browsing/tab/browser_tab.h"
#include "core/error_boundary.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/main_window/main_window.h"

namespace {
constexpr qint64 kLongAgo = std::numeric_limits<qint32>::max();
}  // namespace

TPopupGuard::TPopupGuard(TfrmMain& window) : QObject(&window), FWindow(window) {
  FClock.start();
  FCheckEnabled = Options().GetBool(TBoolOption::UsePopupKelion);
  FNoticeOn = Options().GetBool(TBoolOption::PopupKelionNotify);
}

// The clock starts at 1, so that a tick of 0 means "never".
quint32 TPopupGuard::Tick() const { return static_cast<quint32>(FClock.elapsed()) + 1; }

qint64 TPopupGuard::SinceTick(quint32 tick) const { return tick == 0 ? kLongAgo : qint64(Tick() - tick); }

void TPopupGuard::LoadList() { FList = Options().LoadPopupList(); }

TListVerdict TPopupGuard::CheckPopupList(const QString& address) {
  if (!FCheckEnabled || FList.isEmpty()) return TListVerdict::NoMatch;
  const QString lowered = address.toLower();
  const TListVerdict verdict = MatchList(FList, lowered);
  if (verdict == TListVerdict::Blocked) NotifyPopupBlocked(lowered);
  return verdict;
}

void TPopupGuard::NotifyPopupBlocked(const QString& text) {
  ++FBlockedCount;
  if (Options().GetBool(TBoolOption::BlockPlaySound)) QApplication::beep();
  FWindow.ShowBlockedMark();
  if (FNoticeOn) ShowNotice(text);
}

// The refusal is decided inside the engine's request; the message comes
// after it, from the event loop, and one at a time.
void TPopupGuard::ShowNotice(const QString& text) {
  if (FNoticePending) return;
  FNoticePending = true;
  QTimer::singleShot(0, this, [this, text] {
    RunReportingErrors([this, &text] {
      const TStringLoader& texts = Language();
      const QString detail = text.isEmpty() ? texts.GetGlobalText(QStringLiteral("PopupNotifyUnrequested")) : text;
      const TConfirmResult answer =
          Confirm(&FWindow, texts.GetGlobalText(QStringLiteral("PopupNotifyCaption")),
                  texts.GetGlobalText(QStringLiteral("PopupNotifyMessage")), detail.toHtmlEscaped(),
                  texts.GetGlobalText(QStringLiteral("OK")), QString(),
                  texts.GetGlobalText(QStringLiteral("PopupNotifyDontAsk")));
      if (answer.Checked) {
        Options().SetBool(TBoolOption::PopupKelionNotify, false);
        FNoticeOn = false;
      }
    });
    FNoticePending = false;
  });
}

TWebBrowser* TPopupGuard::NewWindowRequested(TBrowserTab* opener) {
  const Qt::KeyboardModifiers modifiers = FWindow.KeyboardModifiers();
  TNewWindowRequest request;
  request.AllowNextNewWindow = std::exchange(opener->AllowNextNewWindow, false);
  request.AltHeld = modifiers.testFlag(Qt::AltModifier);
  request.CtrlHeld = modifiers.testFlag(Qt::ControlModifier);
  request.MsSinceLastClick = SinceTick(opener->LastClickTick);
  request.MsSinceCtrlClose = SinceTick(FLastCtrlClose);
  request.BlockUnrequested = Options().GetBool(TBoolOption::BlockUnrequested);
  request.OpenerActive = opener->IsActive();
  request.OpenerClosing = opener->Closing;
  request.LaunchKeyDown = opener->LaunchKeyDown;
  request.MovesSinceClick = opener->MovesSinceClick;
  request.OpenerAddress = opener->LocationURL();
  FLastWitnesses = {request.LaunchKeyDown || request.MovesSinceClick <= kMovesAllowedAfterClick,
                    opener->Browser() && opener->Browser()->Control()->NewWindowUserInitiated()};
  const TNewWindowDecision decision =
      DecideNewWindow(request, [this](const QString& address) { return CheckPopupList(address); });

  TBrowserTab* tab = nullptr;
  switch (decision.Verdict) {
    case TNewWindowVerdict::Refuse:
      NotifyPopupBlocked(QString());
      return nullptr;
    case TNewWindowVerdict::OpenPlainTab:
      // The window of its own the person asked for with Alt is a tab of
      // ours like any other, shown at once and without the list's check.
      tab = FWindow.NewTab();
      if (tab != opener) break;
      [[fallthrough]];
    case TNewWindowVerdict::Open:
      tab = FWindow.NewWindowTab();
      if (tab) tab->OpenerAllowed = decision.OpenerListed;
      break;
  }
  if (!tab || !tab->Browser()) return nullptr;
  tab->ActivateOnNavigate = true;
  return tab->Browser()->Control();
}

bool TPopupGuard::AcceptFirstNavigation(TBrowserTab* tab, const QString& url) {
  const bool ctrl = FWindow.KeyboardModifiers().testFlag(Qt::ControlModifier);
  return DecideFirstNavigation(url, tab->OpenerAllowed, ctrl, [this](const QString& address) {
           return CheckPopupList(address);
         }) == TFirstNavigationVerdict::Accept;
}

int TPopupGuard::TakeCountIntoTotal() {
  const int total = Options().GetInt(TIntOption::PopupBlockCount) + std::exchange(FBlockedCount, 0);
  Options().SetInt(TIntOption::PopupBlockCount, total);
  return total;
}

void TPopupGuard::StoreAtExit() {
  RunReportingErrors([this] { TakeCountIntoTotal(); });
  RunReportingErrors([this] { Options().SetBool(TBoolOption::UsePopupKelion, FCheckEnabled); });
  RunReportingErrors([this] { Options().SavePopupList(FList); });
}

// The mouse over the active tab's page: a press or release is a click, a
// move counts. Each event is seen once, at the widget that takes the page's
// input.
bool TPopupGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                     type == QEvent::MouseButtonDblClick;
  if (!click && type != QEvent::MouseMove) return false;
  TBrowserTab* tab = FWindow.GetActivePage();
  if (!tab || !tab->Browser() || watched != tab->Browser()->Control()->InputWidget()) return false;
  if (click) {
    tab->MovesSinceClick = 0;
    tab->LastClickTick = Tick();
  } else {
    ++tab->MovesSinceClick;
  }
  return false;
}
