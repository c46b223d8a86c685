// The tab's engine page comes and goes: it is made at the tab's first
// navigation (or at once for a page's new-window request), and let go when
// the tab shows the blank page, which the tab draws itself. A restored tab
// behind the others waits without one until it is shown.
#include "browsing/tab/blank_page.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/tab/permission_bar.h"
#include "browsing/tab/tab_owner.h"
#include "settings/language.h"
#include "settings/options.h"
#include "util/url_strings.h"

TKelionBrowser& TBrowserTab::MakeBrowser() {
  if (FBrowser) return *FBrowser;
  FDrawnPage = TDrawnPage::None;
  FWaitingAddress.clear();
  FWaitingTitle.clear();
  FBrowser = new TKelionBrowser(FHelperClassIds, this);
  FBlankPage->hide();
  LayoutChildren();
  FBrowser->show();
  FBrowser->stackUnder(FPermissionBar);
  Connect();
  Q_EMIT BrowserCreated();
  return *FBrowser;
}

// The control may still be inside the event that brought it here: it goes
// from the event loop, and nothing of it reaches the tab meanwhile (nor the
// window's listeners, which hear it through the tab as their context).
void TBrowserTab::ReleaseBrowser() {
  TKelionBrowser* browser = std::exchange(FBrowser, nullptr);
  if (!browser) return;
  const bool hadFocus = browser->isAncestorOf(focusWidget());
  browser->SetHost(nullptr);
  browser->Control()->disconnect(this);
  browser->Control()->disconnect(FPermissionBar);
  browser->disconnect(this);
  browser->hide();
  browser->deleteLater();
  FPermissionBar->DropAll();
  FPendingNavigation = 0;
  FCanGoBack = false;
  FCanGoForward = false;
  FOwner.UpdateBackForward(this);
  if (hadFocus) FBlankPage->setFocus(Qt::OtherFocusReason);
}

// A page the tab draws itself has nothing to load: it is complete at once.
void TBrowserTab::ShowDrawnPage(TDrawnPage page, const QString& title) {
  FDrawnPage = page;
  FBlankPage->SetTextShown(page == TDrawnPage::Blank);
  FBlankPage->show();
  FNavigationRequested = false;
  FBlankPending = false;
  FLoadState = kComplete;
  FProgress = 0;
  FTitle = title;
}

// What the engine's about:blank gave the tab when it completed, without it.
void TBrowserTab::ShowBlankPage() {
  FWaitingAddress.clear();
  FWaitingTitle.clear();
  ShowDrawnPage(TDrawnPage::Blank, kBlankAddress);
  SetCaptionText(kBlankAddress);
  if (FOwner.ShowFavIcons()) LookUpFavIcon(kBlankAddress);
  FOwner.ShowAddress(this, kBlankAddress);
  UpdateZone();
  MarkComplete(IsActive());
  if (IsActive()) FOwner.UpdateCaption();
  RefreshIndicatorsWhenActive();
}

// A tab that has an engine page already, and the blank page, which costs
// nothing to show, open at once.
void TBrowserTab::OpenAddressWhenShown(const QString& url, const QString& title) {
  if (FBrowser || url == kBlankAddress) {
    OpenAddress(url);
    return;
  }
  HomeAddress = url;
  FWaitingAddress = url;
  FWaitingTitle = title;
  ShowDrawnPage(TDrawnPage::Waiting, title);
  SetCaptionText(title.isEmpty() ? url : title);
  SetTag(0);
  if (!FLocked) ApplyIcon(TIconState::Waiting);
  if (IsActive()) {
    FOwner.ShowAddress(this, url);
    FOwner.UpdateCaption();
  }
}

// The saved title stays the caption until the page names itself.
void TBrowserTab::LoadWaitingAddress() {
  if (!Waiting()) return;
  const QString address = FWaitingAddress;
  const QString title = FWaitingTitle;
  FLoadsWaitingAddress = true;
  NavigateCaptioned(address, title.isEmpty() ? address : title);
}

QString TBrowserTab::StripHint() const {
  if (!Waiting()) return FHint;
  return FHint + u'\n' + Language().GetGlobalText(QStringLiteral("TabWaiting"));
}

void TBrowserTab::OnEveryControl(QObject* context, const std::function<void(TWebBrowser& control)>& attach) {
  if (FBrowser) attach(*FBrowser->Control());
  connect(this, &TBrowserTab::BrowserCreated, context, [this, attach] { attach(*FBrowser->Control()); });
}
