#include <QPointer>
#include <QTimer>

#include "browsing/engine/error_pages.h"
#include "browsing/engine/page_dialogs.h"
#include "browsing/engine/page_policy.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/tab/permission_bar.h"
#include "browsing/tab/tab_owner.h"
#include "settings/language.h"
#include "settings/options.h"
#include "util/url_host.h"
#include "util/url_strings.h"

// How the tab follows its control: its answers to the control's questions
// and the wrapper's events (both after the wrapper's own processing), and
// the control's remaining events.

namespace {
// The update check runs once per process, after the first page of a real
// host has arrived.
bool UpdateCheckTriggered = false;

int ProgressPercent(int progress, int progressMax) {
  if (progress <= 0 || progressMax <= 0) return 0;
  if (progress == progressMax) return 100;
  return static_cast<int>(qMin<qint64>(100, qint64(progress) * 100 / progressMax));
}
}  // namespace

void TBrowserTab::Connect() {
  TWebBrowser* control = FBrowser->Control();
  FBrowser->SetHost(this);
  connect(FBrowser, &TKelionBrowser::OnNavigateComplete2Wrapper, this, &TBrowserTab::OnNavigateComplete2);
  connect(FBrowser, &TKelionBrowser::OnTitleChangeWrapper, this, &TBrowserTab::OnTitleChange);
  connect(FBrowser, &TKelionBrowser::OnCommandStateChangeWrapper, this, &TBrowserTab::OnCommandStateChange);
  connect(FBrowser, &TKelionBrowser::OnRefresh, this, &TBrowserTab::ResetPopupGuard);
  connect(FBrowser, &TKelionBrowser::OnLaunchKey, this, [this] { LaunchKeyDown = true; });
  connect(FBrowser, &TKelionBrowser::OnNoLaunchKey, this, [this] { LaunchKeyDown = false; });
  connect(FBrowser, &TKelionBrowser::OnScroll, this, [this] { FGestures.GestureReset(); });

  connect(control, &TWebBrowser::DocumentComplete, this, &TBrowserTab::OnDocumentComplete);
  connect(control, &TWebBrowser::StatusTextChange, this, &TBrowserTab::OnStatusTextChange);
  connect(control, &TWebBrowser::ProgressChange, this, &TBrowserTab::OnProgressChange);
  connect(control, &TWebBrowser::SetSecureLockIcon, this, [this](int level) { FSecureLockIcon = level; });
  connect(control, &TWebBrowser::PrivacyImpactedStateChange, this, &TBrowserTab::OnPrivacyImpactedStateChange);
  connect(control, &TWebBrowser::WindowSetResizable, this, [this](bool resizable) { FResizable = resizable; });
  connect(control, &TWebBrowser::ClientToHostWindow, this, &TBrowserTab::OnClientToHostWindow);
  connect(control, &TWebBrowser::WindowSetWidth, this,
          [this](int) { FBrowser->resize(FRequestedWidth, FBrowser->height()); });
  connect(control, &TWebBrowser::WindowSetHeight, this,
          [this](int) { FBrowser->resize(FBrowser->width(), FRequestedHeight); });
  connect(control, &TWebBrowser::ViewSourceRequested, this, &TBrowserTab::OpenSource);
  connect(control, &TWebBrowser::IconAddressChange, this, &TBrowserTab::OnIconAddressChange);
  connect(control, &TWebBrowser::PermissionRequested, FPermissionBar, &TPermissionBar::Add);
  // Requests of the page that goes are no longer asked. The page goes when
  // the new document commits: a navigation whose answer is a download, or
  // empty, leaves it in place.
  connect(control, &TWebBrowser::NavigateComplete2, this, [this](TFrameId frame, const QString& url) {
    if (!IsTopFrame(frame)) return;
    FPermissionBar->DropAll();
    AskPagePolicyQuestions(url);
  });
  connect(control, &TWebBrowser::PageFullScreenRequested, this, [this](bool on) { FOwner.PageFullScreen(this, on); });
  // A page behind another tab that opens a dialog comes to the front first,
  // so that the dialog is seen with its page.
  connect(control, &TWebBrowser::PageDialogOpening, this, [this] {
    if (!IsActive() && FTabVisible && !Closing) FOwner.BringForward(this);
  });
}

bool TBrowserTab::IsTopFrame(TFrameId frame) const { return frame == FBrowser->Control()->Application(); }

TWebBrowserHost::TNavigation TBrowserTab::BeforeNavigate2(TFrameId frame, const QString& url, const QString&) {
  // Our error page stands in for the page that failed: even a locked tab
  // shows it, and it is no address the user went to.
  const bool errorPage = TErrorPages::IsErrorPageAddress(QUrl(url));
  if (FAwaitingFirstNavigation && !Closing) {
    if (!AcceptFirstNavigation(url)) return TNavigation::Cancel;
  } else if (FLocked && !errorPage && !FLoadsWaitingAddress) {
    HandOverToNewTab(url);
    return TNavigation::Cancel;
  }
  if (StartsWith(url, QStringLiteral("javascript"))) return TNavigation::Proceed;
  // The page went on elsewhere before it reached the blank page it was sent to.
  if (IsTopFrame(frame) && url != kBlankAddress) FBlankPending = false;
  if (IsTopFrame(frame) && !errorPage && ShowOfflinePageInstead(url)) return TNavigation::Cancel;
  if (IsTopFrame(frame)) ApplyPagePolicy(url);
  if (IsTopFrame(frame) && !errorPage) FOwner.AddressNavigated(this, url);
  if (FPendingNavigation == 0) {
    FInsecureSeen = false;
    FLoadState = kNavigating;
    FPendingNavigation = frame;
    FProgress = 0;
    SetIconState(TIconState::Loading);
    RefreshIndicatorsWhenActive();
  }
  return TNavigation::Proceed;
}

// The document that is to come starts with what the security layer allows
// its address.
void TBrowserTab::ApplyPagePolicy(const QString& url) {
  if (const TPagePolicy* policy = PagePolicy()) FBrowser->Control()->ApplySettings(policy->SettingsFor(url));
}

// While working offline, our page that says so stands in for an address of
// the network. The engine is inside its navigation now: the page follows a
// moment later.
bool TBrowserTab::ShowOfflinePageInstead(const QString& url) {
  const TPagePolicy* policy = PagePolicy();
  if (!policy || !policy->RefusedOffline(url)) return false;
  TErrorPage page;
  page.Kind = TErrorPage::TKind::Offline;
  page.Address = url;
  const QString address = ErrorPages().Add(page).toString();
  QTimer::singleShot(0, this, [tab = QPointer<TBrowserTab>(this), address] {
    if (tab && tab->FBrowser) tab->FBrowser->Control()->Navigate(address);
  });
  return true;
}

// A zone whose policy is to ask: the page came without the feature, and the
// notice over it asks once per site; an allowed feature reloads the page
// with it.
void TBrowserTab::AskPagePolicyQuestions(const QString& url) {
  TPagePolicy* policy = PagePolicy();
  if (!policy) return;
  const QString site = PageSite(QUrl(url));
  if (site.isEmpty()) return;
  for (TPageFeature feature : policy->QuestionsFor(url)) {
    auto answered = [tab = QPointer<TBrowserTab>(this), site, feature](bool allowed) {
      if (!allowed || !PagePolicy()) return;
      PagePolicy()->QuestionAnswered(site, feature);
      if (tab) tab->Refresh();
    };
    FBrowser->Control()->RequestPermission(site, feature, answered);
  }
}

TWebBrowser* TBrowserTab::NewWindow2() { return FOwner.NewWindowRequested(this); }

// The person's own command, not a page's request for a window: the source
// opens in a new tab where the owner puts every other one (behind, or in
// front with NewInFront), never through the popup decision.
void TBrowserTab::OpenSource(const QString& address) {
  if (TBrowserTab* tab = FOwner.NewTabBehind()) tab->NavigateTo(address);
}

bool TBrowserTab::AcceptFirstNavigation(const QString& url) {
  PopupAddress = url;
  FAwaitingFirstNavigation = false;
  if (!FOwner.AcceptFirstNavigation(this, url)) {
    Closing = true;
    FOwner.SweepClosing();
    return false;
  }
  OpenerAllowed = false;
  SetTabVisible(true);
  SetCaptionText(Language().GetGlobalText(QStringLiteral("Loading")));
  return true;
}

// A locked tab keeps its page: whatever it is asked to load opens in a new
// tab behind it.
void TBrowserTab::HandOverToNewTab(const QString& url) {
  FNavigationRequested = false;
  TBrowserTab* tab = FOwner.NewTabBehind();
  // The owner may hand back the active tab itself; navigating it would only
  // be refused again, without end.
  if (!tab || tab == this) return;
  tab->ActivateOnNavigate = true;
  tab->NavigateTo(url);
}

void TBrowserTab::OnNavigateComplete2(TFrameId frame, const QString& url) {
  if (!UpdateCheckTriggered && UrlHost(url).contains(u'.')) {
    UpdateCheckTriggered = true;
    FOwner.TriggerUpdateCheck();
  }
  if (LockAfterNavigate && !FLocked) SetLocked(true);
  if (!StartsWith(url, QStringLiteral("https"))) FInsecureSeen = true;
  const bool top = IsTopFrame(frame);
  if (top) FLoadsWaitingAddress = false;
  if (top && FOwner.ShowFavIcons()) LookUpFavIcon(url);
  if (top) FOwner.ShowAddress(this, AddressShownFor(url));
  if (top && IsActive()) {
    if (ActivateOnNavigate) {
      ActivateOnNavigate = false;
      if (FOwner.IsMainWindowActive()) UIActivate();
    }
  }
  if (FPendingNavigation != 0 && frame == FPendingNavigation) {
    FLoadState = kNavigated;
    if (SkipProgressIcon) {
      SetIconState(TIconState::Finished);
      SkipProgressIcon = false;
    } else {
      SetIconState(TIconState::Progress);
    }
    FSecure = !FInsecureSeen;
    UpdateZone();
    RefreshIndicatorsWhenActive();
    FInsecureSeen = false;
    ResetPopupGuard();
  }
}

void TBrowserTab::OnDocumentComplete(TFrameId frame, const QString& url) {
  if (IsTopFrame(frame)) {
    FNavigationRequested = false;
    FLoadsWaitingAddress = false;
    FOwner.ShowAddress(this, AddressShownFor(url));
    SetIconState(TIconState::Finished);
    RestoreCaptionFromPage();
  }
  if (FPendingNavigation != 0 && frame == FPendingNavigation) {
    MarkComplete(IsActive());
    FLoadState = kComplete;
    FPendingNavigation = 0;
    RefreshIndicatorsWhenActive();
    SetIconState(TIconState::Finished);
  }
  if (IsTopFrame(frame)) ReleaseBrowserAtBlankPage();
}

void TBrowserTab::OnTitleChange(const QString& text) {
  FTitle = text;
  if (IsActive()) FOwner.UpdateCaption();
  SetCaptionText(text);
}

void TBrowserTab::OnStatusTextChange(const QString& text) {
  FOwner.ShowStatusText(this, text);
}

void TBrowserTab::OnProgressChange(int progress, int progressMax) {
  FProgress = ProgressPercent(progress, progressMax);
  SetIconState(FLoadState == kNavigating  ? TIconState::Loading
               : FLoadState == kNavigated ? TIconState::Progress
                                          : TIconState::Finished);
  if (progress != progressMax) FOwner.ShowProgress(this, FProgress);
}

void TBrowserTab::OnCommandStateChange(TBrowserCommandState command, bool enabled) {
  switch (command) {
    case TBrowserCommandState::Forward:
      FCanGoForward = enabled;
      break;
    case TBrowserCommandState::Back:
      FCanGoBack = enabled;
      break;
    case TBrowserCommandState::Update:
      RefreshIndicatorsWhenActive();
      break;
  }
  FOwner.UpdateBackForward(this);
}

void TBrowserTab::OnPrivacyImpactedStateChange(bool impacted) {
  FPrivacyImpacted = impacted;
  RefreshIndicatorsWhenActive();
}

// The tab keeps the size the page wanted; the page's width and height
// requests that follow give the control that size.
void TBrowserTab::OnClientToHostWindow(int width, int height) {
  FRequestedWidth = width;
  FRequestedHeight = height;
}
