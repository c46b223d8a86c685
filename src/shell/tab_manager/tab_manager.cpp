#include "shell/tab_manager/tab_manager.h"

#include "core/delayed_exec.h"
#include "settings/options.h"
#include "util/url_strings.h"

namespace {
const QString kProgramName = QStringLiteral("Varkelion");
const QString kCaptionSeparator = QStringLiteral(" - ");
}  // namespace

TTabManager::TTabManager(TTabManagerHost& host, TTabManagerSettings settings, QObject* parent)
    : QObject(parent), FHost(host), FSettings(std::move(settings)) {
  FSettings.NewAction = qBound(0, FSettings.NewAction, 2);
}

// The pages the views have not freed yet go with the manager: a tab holds a
// reference to its owner and must not outlive it.
TTabManager::~TTabManager() {
  const QList<TBrowserTab*> pages = FPages;
  FPages.clear();
  FActive = nullptr;
  for (TBrowserTab* tab : pages) {
    disconnect(tab, nullptr, this, nullptr);
    delete tab;
  }
}

// Numbering.

TBrowserTab* TTabManager::Page(int pageIndex) const { return FPages.value(pageIndex, nullptr); }

int TTabManager::PageIndexOf(const TBrowserTab* tab) const { return FPages.indexOf(const_cast<TBrowserTab*>(tab)); }

int TTabManager::VisibleTabCount() const {
  int count = 0;
  for (const TBrowserTab* tab : FPages) count += tab->TabVisible() ? 1 : 0;
  return count;
}

int TTabManager::TabIndexOf(const TBrowserTab* tab) const {
  if (!tab || !tab->TabVisible()) return -1;
  int tabIndex = 0;
  for (const TBrowserTab* page : FPages) {
    if (page == tab) return tabIndex;
    tabIndex += page->TabVisible() ? 1 : 0;
  }
  return -1;
}

TBrowserTab* TTabManager::PageAtTab(int tabIndex) const {
  if (tabIndex < 0) return nullptr;
  int visibleBefore = 0;
  for (TBrowserTab* page : FPages) {
    if (!page->TabVisible()) continue;
    if (visibleBefore == tabIndex) return page;
    ++visibleBefore;
  }
  return nullptr;
}

// The active page.

void TTabManager::SetActive(TBrowserTab* tab) {
  if (FActive == tab) return;
  FActive = tab;
  Q_EMIT ActivePageChanged(tab);
  LoadActivePageSoon();
}

// A waiting page loads once it is in front when the event loop comes back,
// not on the way there: a restore puts each of its pages in front for a
// moment, and closing several tabs hands the front from one to the next.
void TTabManager::LoadActivePageSoon() {
  TVKDelayedExec::Run(this, 0, [this] {
    if (FActive) FActive->LoadWaitingAddress();
  });
}

void TTabManager::OpenAddressWhenShown(TBrowserTab* tab, const QString& address, const QString& title) {
  if (PageIndexOf(tab) < 0) return;
  tab->OpenAddressWhenShown(address, title);
  if (tab == FActive) LoadActivePageSoon();
}

void TTabManager::ActivatePage(TBrowserTab* tab) {
  if (tab && PageIndexOf(tab) < 0) return;
  SetActive(tab);
  TabChanged();
}

void TTabManager::TabChanged() {
  UpdateCaption();
  if (FActive) {
    if (FHost.IsMainWindowActive()) FActive->UIActivate();
    if (FActive->LoadState() == TBrowserTab::kComplete) FActive->MarkComplete(true);
  }
  FHost.ActiveTabChanged(FActive);
}

TBrowserTab* TTabManager::NeighbourOf(const TBrowserTab* tab, int step) const {
  const int count = FPages.size();
  const int start = PageIndexOf(tab);
  if (start < 0 || count == 0) return nullptr;
  for (int offset = 1; offset < count; ++offset) {
    TBrowserTab* page = FPages[((start + step * offset) % count + count) % count];
    if (page->TabVisible()) return page;
  }
  return nullptr;
}

void TTabManager::SelectNextTab() {
  if (TBrowserTab* next = NeighbourOf(FActive, 1)) ActivatePage(next);
}

void TTabManager::SelectPreviousTab() {
  if (TBrowserTab* previous = NeighbourOf(FActive, -1)) ActivatePage(previous);
}

void TTabManager::MovePage(TBrowserTab* tab, int newPageIndex) {
  const int from = PageIndexOf(tab);
  if (from < 0) return;
  const int to = qBound(0, newPageIndex, FPages.size() - 1);
  if (from == to) return;
  FPages.move(from, to);
  Q_EMIT PageMoved(tab, to);
}

// New tabs.

// Where a new page goes: the end with NewAtEnd, else right after the active
// page.
int TTabManager::InsertionIndex(int whenNoActivePage) const {
  if (FSettings.NewAtEnd) return -1;
  if (!FActive) return whenNoActivePage;
  return PageIndexOf(FActive) + 1;
}

// Only a tab opened in front becomes the active page: one that opens behind
// or waits hidden never takes the front, not even for a moment.
TBrowserTab* TTabManager::CreateTab(int pageIndex, bool hidden, bool inFront) {
  auto* tab = new TBrowserTab(*this, hidden, FSettings.HelperClassIds);
  const int index = pageIndex < 0 || pageIndex > FPages.size() ? FPages.size() : pageIndex;
  FPages.insert(index, tab);
  connect(tab, &QObject::destroyed, this, &TTabManager::Forget);
  Q_EMIT PageInserted(tab, index);
  if (inFront) SetActive(tab);
  return tab;
}

// A tab freed elsewhere (by its parent widget) leaves the model; when it was
// the active one, its successor takes its place.
void TTabManager::Forget(QObject* tab) {
  const auto isTab = [tab](const TBrowserTab* page) { return static_cast<const QObject*>(page) == tab; };
  const bool wasActive = isTab(FActive);
  if (wasActive) FActive = SuccessorOf(FActive);
  FPages.removeIf(isTab);
  if (wasActive) Q_EMIT ActivePageChanged(FActive);
}

// The blank page a tab draws itself is complete as soon as it shows.
bool TTabManager::IsIdleBlank(const TBrowserTab* tab) const {
  if (!tab || tab->NavigationRequested() || tab->LocationURL() != kBlankAddress) return false;
  return !tab->Browser() || tab->Browser()->Control()->ReadyState() == TReadyState::Complete;
}

TBrowserTab* TTabManager::NewTab() {
  if (IsIdleBlank(FActive)) {
    ActivatePage(FActive);
    return FActive;
  }
  TBrowserTab* tab = CreateTab(InsertionIndex(0), false, true);
  TabChanged();
  return tab;
}

// The tab stays hidden, behind the active one, until its first navigation
// is accepted; it comes to the front then with NewInFront, or when there is
// no other to be in front. Its engine page is made at once: the request
// hands the new window to its control.
TBrowserTab* TTabManager::NewWindowTab() {
  TBrowserTab* tab = CreateTab(InsertionIndex(0), true, false);
  tab->MakeBrowser();
  const bool inFront = FSettings.NewInFront;
  tab->ActivateOnNavigate = inFront;
  connect(tab, &TBrowserTab::TabVisibleChanged, this, [this, tab, inFront](bool visible) {
    if (visible && (inFront || !FActive)) ActivatePage(tab);
  }, Qt::SingleShotConnection);
  return tab;
}

TBrowserTab* TTabManager::NewTabBehind() {
  if (IsIdleBlank(FActive)) return FActive;
  const bool inFront = FSettings.NewInFront || !FActive;
  TBrowserTab* tab = CreateTab(InsertionIndex(1), false, inFront);
  if (inFront) {
    TabChanged();
  } else {
    tab->ActivateOnNavigate = true;
  }
  return tab;
}

void TTabManager::OpenLocation(const QString& text, bool newTab) {
  if (text.isEmpty()) return;
  const Qt::KeyboardModifiers modifiers = FHost.KeyboardModifiers();
  TBrowserTab* target = nullptr;
  if (newTab && modifiers.testFlag(Qt::ShiftModifier) && modifiers.testFlag(Qt::ControlModifier)) {
    target = NewTab();
    target->OpenAddress(text);
  } else {
    if (FNoShiftToggle) {
      FNoShiftToggle = false;
    } else if (modifiers.testFlag(Qt::ShiftModifier)) {
      newTab = !newTab;
    }
    if (newTab) {
      const bool activeIsFree = FActive && FActive->LocationURL() == kBlankAddress &&
                                FActive->LoadState() == TBrowserTab::kComplete && !FActive->NavigationRequested();
      target = activeIsFree ? FActive : NewTab();
      target->OpenAddress(text);
    } else {
      // Without any tab (before the first one exists) the address still opens.
      target = FActive ? FActive : NewTab();
      target->NavigateTo(text);
    }
  }
  if (FHost.AddressBoxHasFocus()) target->UIActivate();
}

// Caption and titles.

void TTabManager::SetTitleLimit(int limit) {
  FSettings.TitleLimit = limit;
  // Tabs cut their captions by the stored option.
  if (Options().GetInt(TIntOption::LimitTitleLength) != limit) Options().SetInt(TIntOption::LimitTitleLength, limit);
  SweepClosedTabs();
  for (TBrowserTab* tab : FPages) tab->SetCaptionText(tab->Hint());
}

void TTabManager::SetShowFavIcons(bool show) {
  FSettings.ShowFavIcons = show;
  for (TBrowserTab* tab : FPages) tab->ShowFavIconsChanged();
}

QString TTabManager::WindowCaption() const {
  if (Options().GetBool(TBoolOption::ShowActiveTitleInCaption)) {
    return FActive ? FActive->Title() + kCaptionSeparator + kProgramName : kProgramName;
  }
  const QString sponsor = Options().GetStr(TStrOption::SponsorCaption);
  return sponsor.trimmed().isEmpty() ? kProgramName : kProgramName + kCaptionSeparator + sponsor;
}

void TTabManager::UpdateCaption() { FHost.SetWindowCaption(WindowCaption()); }

QString TTabManager::ActiveTitle() const { return FActive ? FActive->Title() : QString(); }

QString TTabManager::ActiveAddress() const { return FActive ? FActive->LocationURL() : QString(); }

// What the tabs report: the window hears the active tab only.

bool TTabManager::IsMainWindowActive() const { return FHost.IsMainWindowActive(); }

void TTabManager::RefreshIndicators(TBrowserTab* tab) {
  if (IsActiveTab(tab)) FHost.RefreshIndicators(tab);
}

void TTabManager::ShowStatusText(TBrowserTab* tab, const QString& text) {
  if (IsActiveTab(tab)) FHost.ShowStatusText(text);
}

void TTabManager::ShowProgress(TBrowserTab* tab, int percent) {
  if (IsActiveTab(tab)) FHost.ShowProgress(percent);
}

void TTabManager::UpdateBackForward(TBrowserTab* tab) {
  if (IsActiveTab(tab)) FHost.UpdateBackForward(tab->CanGoBack(), tab->CanGoForward());
}

void TTabManager::AddressNavigated(TBrowserTab* tab, const QString& url) {
  if (IsActiveTab(tab)) FHost.AddressNavigated(url);
}

void TTabManager::ShowAddress(TBrowserTab* tab, const QString& url) {
  if (IsActiveTab(tab)) FHost.ShowAddress(url);
}

void TTabManager::PageFullScreen(TBrowserTab* tab, bool on) {
  if (IsActiveTab(tab)) FHost.PageFullScreenChanged(on);
}

void TTabManager::BringForward(TBrowserTab* tab) {
  if (PageIndexOf(tab) >= 0 && tab->TabVisible()) ActivatePage(tab);
}

bool TTabManager::AcceptFirstNavigation(TBrowserTab* tab, const QString& url) {
  return FHost.AcceptFirstNavigation(tab, url);
}

TWebBrowser* TTabManager::NewWindowRequested(TBrowserTab* tab) { return FHost.NewWindowRequested(tab); }

void TTabManager::TriggerUpdateCheck() { FHost.TriggerUpdateCheck(); }

int TTabManager::AddTabImage(const QImage& picture) { return FHost.AddTabImage(picture); }
