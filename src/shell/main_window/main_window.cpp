#include "shell/main_window/main_window.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <malloc.h>

#include "address/location_text.h"
#include "browsing/page_policy/zone_page_policy.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/zones/ie_zone_mgr.h"
#include "core/error_boundary.h"
#include "groups/kelion_group_file.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/address_bar/address_box.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/main_window/gesture_router.h"
#include "shell/main_window/main_input_filter.h"
#include "shell/main_window/main_slider_host.h"
#include "shell/main_window/start_pages_host.h"
#include "shell/main_window/status_presenter.h"
#include "shell/main_window/tab_strip_binding.h"
#include "shell/open_tabs/last_tabs.h"
#include "shell/open_tabs/run_marker.h"
#include "shell/open_tabs/save_scheduler.h"
#include "shell/open_tabs/start_pages.h"
#include "shell/open_tabs/tabs_question.h"
#include "shell/startup/bring_to_front.h"
#include "shell/startup/startup_state.h"
#include "shell/tab_strip/tab_colors.h"
#include "shell/tab_strip/tab_image_list.h"
#include "shell/tab_strip/vk_animate.h"
#include "shell/tab_strip/vk_page_control.h"
#include "shell/tab_strip/vk_status_bar.h"
#include "sidebar/frm_slider.h"
#include "sidebar/slider_frame.h"
#include "util/internet_shortcut.h"

namespace {
TTabManagerSettings TabSettingsFromOptions() {
  TTabManagerSettings settings;
  settings.NewAtEnd = Options().GetBool(TBoolOption::OpenNewAtEnd);
  settings.NewInFront = Options().GetBool(TBoolOption::OpenNewInForeground);
  settings.NewAction = std::clamp(Options().GetInt(TIntOption::NewAction), 0, 2);
  settings.CloseOthersFirst = Options().GetBool(TBoolOption::KGCloseFirst);
  settings.TitleLimit = Options().GetInt(TIntOption::LimitTitleLength);
  settings.ShowFavIcons = Options().GetBool(TBoolOption::ShowFavIcons);
  if (Options().GetBool(TBoolOption::LoadBHOs)) settings.HelperClassIds = Options().ListBrowserHelperObjects();
  return settings;
}

TTabStripBinding::TCloseByMouse CloseByMouseFromOptions() {
  TTabStripBinding::TCloseByMouse close;
  close.Middle = Options().GetBool(TBoolOption::CloseTabOnMiddleClick);
  close.CtrlRight = Options().GetBool(TBoolOption::CloseTabOnCtrlRightClick);
  close.Double = Options().GetBool(TBoolOption::CloseTabOnDoubleClick);
  return close;
}
}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  // Failures of commands, timers and delayed calls are shown over the window.
  SetErrorReporter([this](const QString& message) { ShowError(this, message); });
  ReadOptionMirrors();
  FCommands = new TCommandTable(this);
  FGestureRouter = std::make_unique<TGestureRouter>(*this);
  StartDesktopIntegration();
  FTabs = std::make_unique<TTabManager>(*this, TabSettingsFromOptions());
  BuildLayout();
  BuildMenus();
  BuildToolbars();
  BuildDropDowns();
  BuildMailMenus();
  BuildToolsExtensions();
  BuildStatusBar();
  BuildTray();
  ConnectCommands();
  BuildKelionGroups();
  BuildZones();
  BuildBlocking();
  BuildSideBar();
  ConnectCleanup();
  BuildPageLifecycle();

  // The first, empty tab is appended whatever the insertion rule says.
  const bool newAtEnd = FTabs->Settings().NewAtEnd;
  FTabs->Settings().NewAtEnd = true;
  NewTab();
  FTabs->Settings().NewAtEnd = newAtEnd;

  ApplyBandVisibility();
  if (Options().GetBool(TBoolOption::FullScreen)) SetFullScreen(true, true);
  PlaceWindow();

  FSaveTimer = new TSaveScheduler([] { return QDateTime::currentDateTime(); }, [this] { SaveOpenTabs(); }, this);
  FSaveTimer->Start();
  SaveSoonAfterTabChanges();
  FInputFilter = new TMainInputFilter(*this);
  qApp->installEventFilter(FInputFilter);
  FTabs->UpdateCaption();
}

TfrmMain::~TfrmMain() {
  if (!FDestroyed) FormDestroy();
  // The side bar calls the window through its host, which goes first.
  delete FSlider;
  // Tabs are widgets of the page stack; the model lets go of them first.
  FTabs.reset();
}

void TfrmMain::ReadOptionMirrors() {
  RunReportingErrors([] { Options().DeleteObsoleteId(); });
  FStartupMode = Options().GetStr(TStrOption::StartupMode);
  FDataEntryMode = Options().GetBool(TBoolOption::DataEntryMode);
  FOptionMirror = std::make_unique<TOptionMirror>(Options());
  FOptionMirror->Read({TBoolOption::BoldActiveTab, TBoolOption::OpenNewInForeground, TBoolOption::OpenNewAtEnd,
                       TBoolOption::KGCloseFirst, TBoolOption::DataEntryMode, TBoolOption::FullScreen,
                       TBoolOption::Maximized, TBoolOption::ViewToolbar, TBoolOption::ViewAddressBar,
                       TBoolOption::ViewStatusBar, TBoolOption::ShowFavIcons, TBoolOption::QuickSearchNewWin});
  FOptionMirror->Read({TIntOption::LimitTitleLength, TIntOption::Top, TIntOption::Left, TIntOption::Height,
                       TIntOption::Width, TIntOption::MonitorNum});
}

// Top: the bars on the left, the logo and the close buttons on the right;
// then the tab strip over the pages; the status bar at the bottom.
void TfrmMain::BuildLayout() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  pnlTop = new QWidget(central);
  pnlTop->setObjectName(QStringLiteral("pnlTop"));
  column->addWidget(pnlTop);

  pcPage = new TVKPageControl(central);
  pcPage->setObjectName(QStringLiteral("pcPage"));
  pcPage->SetImages(TabImageList());
  pcPage->SetTabPosition(Options().GetBool(TBoolOption::TabsDown) ? TTabPosition::Bottom : TTabPosition::Top);
  pcPage->SetAllowTabShifting(true);
  pcPage->SetShowHints(true);
  pcPage->SetBoldActiveTab(Options().GetBool(TBoolOption::BoldActiveTab));
  pcPage->SetMultipleLines(Options().GetBool(TBoolOption::MultipleLines));
  pcPage->SetShowUnseenMark(Options().GetBool(TBoolOption::ShowFavIcons));
  const TTabColors colors =
      StoredInactiveTabColors(Options().GetStr(TStrOption::TabColorScheme), Options().GetInt(TIntOption::InactiveTabColor),
                              Options().GetInt(TIntOption::InactiveFontColor));
  pcPage->SetInactiveTabColor(colors.Tab);
  pcPage->SetInactiveFontColor(colors.Font);
  FSliderFrame = new TSliderFrame(pcPage, central);
  column->addWidget(FSliderFrame, 1);

  sbStatus = new TVKStatusBar(central);
  sbStatus->setObjectName(QStringLiteral("sbStatus"));
  column->addWidget(sbStatus);
  setCentralWidget(central);

  FStripBinding = new TTabStripBinding(*FTabs, *pcPage, CloseByMouseFromOptions(), this);
  connect(FStripBinding, &TTabStripBinding::ContextMenuRequested, this, &TfrmMain::ShowTabContextMenu);
  connect(pcPage, &TVKPageControl::TextDropped, this, &TfrmMain::TextDroppedOnStrip);
  connect(FTabs.get(), &TTabManager::PageInserted, this, [this](TBrowserTab* tab, int) { AttachTab(tab); });
}

// What the window adds to every new tab: its gestures, and for each engine
// page it gets, the page's own request to close its window and a save of the
// open tabs soon after the page moves on.
void TfrmMain::AttachTab(TBrowserTab* tab) {
  FGestureRouter->AssignGestures(*tab);
  tab->OnEveryControl(tab, [this, tab](TWebBrowser& control) {
    connect(&control, &TWebBrowser::WindowClosing, tab, [this, tab] { FTabs->CloseTab(tab); });
    connect(&control, &TWebBrowser::NavigateComplete2, tab, [this, &control](TFrameId frame, const QString&) {
      if (frame == control.Application() && FSaveTimer) FSaveTimer->TabsChanged();
    });
  });
}

// A tab opened, closed or moved is saved a moment later, not only by the
// minute's tick, so that a killed process keeps its tabs.
void TfrmMain::SaveSoonAfterTabChanges() {
  const auto changed = [this] { FSaveTimer->TabsChanged(); };
  connect(FTabs.get(), &TTabManager::PageInserted, FSaveTimer, changed);
  connect(FTabs.get(), &TTabManager::PageRemoved, FSaveTimer, changed);
  connect(FTabs.get(), &TTabManager::PageMoved, FSaveTimer, changed);
}

// Drop on the strip: on the active tab the text opens in a new tab, on
// another tab that tab goes there, beside the tabs nothing happens.
void TfrmMain::TextDroppedOnStrip(int tabIndex, const QString& text) {
  const QString address = WithShortcutResolved(text.trimmed());
  if (address.isEmpty() || tabIndex < 0) return;
  TBrowserTab* target = FTabs->PageAtTab(tabIndex);
  if (!target) return;
  if (target == GetActivePage()) target = NewTab();
  target->NavigateTo(address);
}

TBrowserTab* TfrmMain::GetActivePage() const { return FTabs->GetActivePage(); }
TBrowserTab* TfrmMain::NewTab() { return FTabs->NewTab(); }
TBrowserTab* TfrmMain::NewTabBehind() { return FTabs->NewTabBehind(); }
TBrowserTab* TfrmMain::NewWindowTab() { return FTabs->NewWindowTab(); }
// Any text becomes a navigation: an address as it is, a host name with
// "http://", other text a search with the first search page.
void TfrmMain::OpenLocation(const QString& text, bool newTab) {
  FTabs->OpenLocation(ResolveLocationText(text, FSearchEngines), newTab);
}
void TfrmMain::RememberClosedTab(TBrowserTab* tab) { FTabs->RememberClosedTab(tab); }
void TfrmMain::CloseAllTabs(bool silent, bool fromGesture) { FTabs->CloseAllTabs(silent, fromGesture); }
void TfrmMain::SweepClosedTabs() { FTabs->SweepClosedTabs(); }
void TfrmMain::TabChanged() { FTabs->TabChanged(); }

void TfrmMain::OpenRequest(const QString& text, bool newTab) {
  BringToFront(this, [this] {
    if (FTrayHidden) ToggleTray();
  });
  if (text.isEmpty()) return;
  if (!QFileInfo::exists(text)) {
    OpenLocation(text, newTab);
  } else if (IsKelionGroupFile(text)) {
    OpenKelionGroup(text, FTabs->Settings().CloseOthersFirst, false);
  } else {
    OpenShortcutOrPath(text, newTab);
  }
}

// An existing file from outside: a shortcut opens its target, any other
// file itself.
void TfrmMain::OpenShortcutOrPath(const QString& path, bool newTab) {
  const QString address = WithShortcutResolved(path);
  if (address.isEmpty()) return;
  TBrowserTab* tab = newTab ? NewTab() : GetActivePage();
  if (tab) tab->OpenAddress(address);
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!FShown) {
    FShown = true;
    FormShow();
  }
}

// The first show: the start pages, once per process.
void TfrmMain::FormShow() {
  TStartRequest request;
  request.StartAddress = StartupState().StartAddress;
  request.NoHome = StartupState().NoHome;
  StartupState().StartAddress.clear();
  const QStringList pending = StartupState().TakePendingAddresses();
  if (!pending.isEmpty()) request.PendingAddress = pending.first();
  int uncleanEnds = 0;
  RunReportingErrors([&] { uncleanEnds = TRunMarker().Begin(); });
  request.CrashLoop = IsCrashLoop(uncleanEnds);
  TMainStartPages host(*this);
  RunReportingErrors([&] { OpenStartPages(host, request); });
  if (!request.NoHome)
    for (qsizetype i = 1; i < pending.size(); ++i) OpenLocation(pending[i], true);
  pcPage->RefreshActiveFiller();
  FAddressBar->WindowShown();
  SetAutoRefresh(Options().GetInt(TIntOption::AutoRefresh));
  // Every five minutes the heap gives memory it no longer uses back to the
  // system, as long runs with many closed tabs leave much of it free.
  FTrimTimer.SetInterval(kTrimIntervalMs);
  FTrimTimer.OnTimer = [] { malloc_trim(0); };
  FTrimTimer.SetEnabled(true);
  QTimer::singleShot(0, this, &TfrmMain::AskToBecomeDefaultBrowser);
}

void TfrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    FMainActive = isActiveWindow();
    if (FMainActive && GetActivePage()) GetActivePage()->UIActivate();
  } else if (event->type() == QEvent::WindowStateChange && isMinimized() && FTray && !FTrayHidden) {
    ToggleTray();
  }
}

void TfrmMain::SaveOpenTabs() {
  if (TabsQuestionOpen()) return;
  QList<TSavedTab> tabs;
  for (int i = 0; i < FTabs->PageCount(); ++i) {
    const TBrowserTab* tab = FTabs->Page(i);
    tabs.append({i, !tab->TabVisible(), tab->Closing, tab->SavedAddress(), tab->Title()});
  }
  ::SaveOpenTabs(tabs);
}
