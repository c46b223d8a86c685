#include "browsing/tab/browser_tab.h"

#include <QGuiApplication>
#include <QInputDialog>

#include "browsing/engine/page_policy.h"
#include "browsing/tab/blank_page.h"
#include "browsing/tab/permission_bar.h"
#include "browsing/tab/tab_images.h"
#include "browsing/tab/tab_owner.h"
#include "settings/language.h"
#include "settings/options.h"
#include "util/menu_text.h"
#include "util/url_strings.h"

namespace {
constexpr int kCaptionLength = 50;
const QString kEllipsis = QStringLiteral("...");

QString ShortenedCaption(const QString& text) {
  const int limit = Options().GetInt(TIntOption::LimitTitleLength);
  if (limit > 0 && limit < text.size()) return text.left(limit) + kEllipsis;
  if (text.size() <= kCaptionLength) return text;
  return text.left(kCaptionLength) + kEllipsis;
}
}  // namespace

TBrowserTab::TBrowserTab(TTabOwner& owner, bool hidden, const QStringList& helperClassIds, QWidget* parent)
    : QFrame(parent),
      FOwner(owner),
      FHelperClassIds(helperClassIds),
      FAwaitingFirstNavigation(hidden),
      FTabVisible(!hidden) {
  FBlankPage = new TBlankPage(this);
  FPermissionBar = new TPermissionBar(this);
  connect(FPermissionBar, &TPermissionBar::ShownChanged, this, &TBrowserTab::LayoutChildren);
  SetFlatBorder(Options().GetBool(TBoolOption::UseFlatBrowserBorder));
}

void TBrowserTab::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  LayoutChildren();
}

// The permission notice, while shown, takes the top of the tab; the page
// fills the rest.
void TBrowserTab::LayoutChildren() {
  QRect area = contentsRect();
  if (!FPermissionBar->isHidden()) {
    const int height = FPermissionBar->heightForWidth(area.width());
    const QRect bar(area.topLeft(), QSize(area.width(), height > 0 ? height : FPermissionBar->sizeHint().height()));
    FPermissionBar->setGeometry(bar);
    area.setTop(bar.bottom() + 1);
  }
  if (FBrowser) FBrowser->setGeometry(area);
  FBlankPage->setGeometry(area);
}

void TBrowserTab::SetFlatBorder(bool flat) {
  setFrameStyle(flat ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  LayoutChildren();
}

void TBrowserTab::SetTabVisible(bool visible) {
  if (FTabVisible == visible) return;
  FTabVisible = visible;
  Q_EMIT TabVisibleChanged(visible);
}

void TBrowserTab::SetTag(int tag) {
  if (FTag == tag) return;
  FTag = tag;
  Q_EMIT TagChanged(tag);
}

// Caption and title.

void TBrowserTab::SetCaptionText(const QString& text) {
  FCaptionIsRequestedAddress = false;
  FHint = text;
  QString caption;
  if (!FStickyTitle.isEmpty()) {
    caption = FStickyTitle;
  } else {
    caption = ShortenedCaption(text);
    if (caption == kBlankAddress) caption = Language().GetGlobalText(QStringLiteral("Blank"));
  }
  FCaptionText = caption;
  FCaption = EscapeAmpersands(caption);
  Q_EMIT CaptionChanged();
}

void TBrowserTab::SetStickyTitle(const QString& name) {
  FStickyTitle = name;
  SetCaptionText(name.isEmpty() ? LocationName() : name);
}

void TBrowserTab::PromptStickyTitle() {
  QString proposal = LocationName();
  if (proposal == LocationURL()) proposal.clear();
  bool ok = false;
  const QString name = QInputDialog::getText(this, Language().GetGlobalText(QStringLiteral("StickyNameTitle")),
                                             Language().GetGlobalText(QStringLiteral("StickyNamePrompt")),
                                             QLineEdit::Normal, proposal, &ok);
  if (ok) SetStickyTitle(name);
}

void TBrowserTab::ToggleStickyTitle() {
  if (FStickyTitle.isEmpty()) {
    PromptStickyTitle();
  } else {
    SetStickyTitle(QString());
  }
}

// Navigation.

void TBrowserTab::NavigateTo(const QString& url) { NavigateCaptioned(url, url); }

// A locked tab without an engine page keeps the page it draws (or stands
// for) as a locked page keeps its own: the address opens in a new tab.
void TBrowserTab::NavigateCaptioned(const QString& url, const QString& caption) {
  if (FLocked && !FBrowser && !FLoadsWaitingAddress) {
    HandOverToNewTab(url);
    return;
  }
  FRequestedAddress = url;
  if (!FLocked) {
    SetCaptionText(caption);
    FCaptionIsRequestedAddress = true;
  }
  if (url == kBlankAddress) {
    MakeBlank();
    return;
  }
  MakeBrowser();
  FNavigationRequested = true;
  FBlankPending = false;
  FBrowser->NavigateStopFirst(url);
}

void TBrowserTab::OpenAddress(const QString& url) {
  HomeAddress = url;
  NavigateTo(url);
}

void TBrowserTab::GoHomeAddress() {
  if (!HomeAddress.isEmpty()) NavigateTo(HomeAddress);
}

void TBrowserTab::GoBack() {
  if (FBrowser && FCanGoBack) FBrowser->Control()->GoBack();
}

void TBrowserTab::GoForward() {
  if (FBrowser && FCanGoForward) FBrowser->Control()->GoForward();
}

void TBrowserTab::GoHome() {
  MakeBrowser();
  FNavigationRequested = true;
  FBrowser->Control()->GoHome();
}

void TBrowserTab::GoSearch() {
  MakeBrowser();
  FNavigationRequested = true;
  FBrowser->Control()->GoSearch();
}

void TBrowserTab::Refresh() {
  if (!FBrowser) return;
  if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)) {
    FBrowser->RefreshCompletely();
  } else {
    FBrowser->RefreshNormal();
  }
}

void TBrowserTab::Stop() {
  if (!FBrowser) return;
  FLoadState = kComplete;
  // A stopped load may never report its completion; left pending it would
  // keep every later load of the tab from being followed.
  FPendingNavigation = 0;
  RefreshIndicatorsWhenActive();
  FBrowser->Control()->Stop();
}

// An engine page goes to about:blank first, so that it leaves as any page
// leaves (its leave question, the history's record of it); once there, the
// tab lets it go and draws the blank page itself.
void TBrowserTab::MakeBlank() {
  if (!FBrowser) {
    ShowBlankPage();
    return;
  }
  FNavigationRequested = true;
  FBlankPending = true;
  FBrowser->Control()->Navigate(kBlankAddress);
}

// Runs when the top document completes.
void TBrowserTab::ReleaseBrowserAtBlankPage() {
  if (!FBlankPending) return;
  TWebBrowser* control = FBrowser->Control();
  if (control->ReadyState() != TReadyState::Complete || control->LocationURL() != kBlankAddress) return;
  ReleaseBrowser();
  ShowBlankPage();
}

// The address asked for stands as the caption until the page names itself.
// A load that ends unnamed (its answer became a download, or the page came
// again under the title it had, which the engine does not report twice)
// gives the caption back to the page shown.
void TBrowserTab::RestoreCaptionFromPage() {
  if (!FCaptionIsRequestedAddress) return;
  const QString name = LocationName();
  SetCaptionText(name.isEmpty() ? LocationURL() : name);
}

void TBrowserTab::FollowNextLink() {
  if (!FBrowser) return;
  TWebDocument* document = FBrowser->Control()->Document();
  if (!document) return;
  QString target;
  for (const TDocumentLink& link : document->Links()) {
    if (link.Text.toUpper().contains(QLatin1String("NEXT")) && !link.Href.isEmpty()) target = link.Href;
  }
  if (!target.isEmpty()) FBrowser->NavigateStopFirst(target);
}

// State.

void TBrowserTab::SetLocked(bool value) {
  FLocked = value;
  ApplyIcon(value ? TIconState::Locked : Waiting() ? TIconState::Waiting : TIconState::None);
}

bool TBrowserTab::IsActive() const { return FOwner.IsActiveTab(this); }

// A finished page seen while it completed shows no icon without favicons.
void TBrowserTab::SetIconState(TIconState event) {
  if (FLocked) return;
  switch (event) {
    case TIconState::Finished:
      ApplyIcon(FSeenWhenComplete && !FOwner.ShowFavIcons() ? TIconState::None : TIconState::Finished);
      break;
    case TIconState::Progress:
      ApplyIcon(TIconState::Progress);
      break;
    default:
      ApplyIcon(TIconState::Loading);
  }
}

void TBrowserTab::MarkComplete(bool wasActive) {
  FSeenWhenComplete = wasActive;
  SetTag(wasActive ? 0 : 1);
  if (FLocked) return;
  const bool seen = wasActive || IsActive();
  ApplyIcon(seen && !FOwner.ShowFavIcons() ? TIconState::None : TIconState::Finished);
}

// A finished page follows the new setting at once: it shows its site's icon
// (looked up again, as none was while icons were off) or the plain finished
// image.
void TBrowserTab::ShowFavIconsChanged() {
  if (!FBrowser || FLocked || FLoadState != kComplete) return;
  if (FOwner.ShowFavIcons()) LookUpFavIcon(LocationURL());
  ApplyIcon(FSeenWhenComplete && !FOwner.ShowFavIcons() ? TIconState::None : TIconState::Finished);
}

int TBrowserTab::ImageFor(TIconState state) const {
  switch (state) {
    case TIconState::None:
      return TabImages::kNone;
    case TIconState::Loading:
      return TabImages::kLoading;
    case TIconState::Finished:
      if (!FOwner.ShowFavIcons()) return TabImages::kFinished;
      return FavIconIndex != -1 ? FavIconIndex : TabImages::kDefaultPageIcon;
    case TIconState::Progress:
      if (FLoadState == kNavigating) return TabImages::kLoading;
      if (FProgress <= 0) return FImageIndex;
      return TabImages::kFirstProgress + qMin(FProgress, 100) / 20;
    case TIconState::Locked:
      return TabImages::kLocked;
    case TIconState::Waiting:
      return TabImages::kWaiting;
  }
  return FImageIndex;
}

void TBrowserTab::ApplyIcon(TIconState state) {
  const int image = ImageFor(state);
  if (image == FImageIndex) return;
  FImageIndex = image;
  Q_EMIT ImageIndexChanged(image);
}

void TBrowserTab::ResetPopupGuard() {
  MovesSinceClick = 3;
  LaunchKeyDown = false;
}

// Without a security layer every address is in the Internet zone.
int TBrowserTab::UpdateZone() {
  constexpr int kInternetZone = 3;
  const TPagePolicy* policy = PagePolicy();
  FZone = policy ? policy->ZoneOf(LocationURL()) : kInternetZone;
  if (FBrowser) FBrowser->Control()->SetZone(FZone);
  return FZone;
}

void TBrowserTab::UIActivate() {
  if (FBrowser) FBrowser->setFocus(Qt::OtherFocusReason);
}

void TBrowserTab::RefreshIndicatorsWhenActive() {
  if (IsActive()) FOwner.RefreshIndicators(this);
}
