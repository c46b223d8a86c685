// The main window's chrome: menus, bars, status bar, tray, full screen and
// the window's place on the desktop.
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolBar>

#include "browsing/tab/browser_tab.h"
#include "settings/options.h"
#include "shell/chrome/close_buttons_panel.h"
#include "shell/chrome/cool_bar.h"
#include "shell/chrome/full_screen.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/menus.h"
#include "shell/chrome/tray_icon.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/status_presenter.h"
#include "shell/tab_strip/vk_animate.h"
#include "shell/tab_strip/vk_page_control.h"
#include "shell/tab_strip/vk_status_bar.h"
#include "ui/favorites/links_bar.h"

void TfrmMain::BuildMenus() {
  FMenuBar = new TMenuBar(pnlTop);
  FMenuBar->setObjectName(QStringLiteral("tbMenu"));
  for (TMenuId id : {TMenuId::File, TMenuId::Edit, TMenuId::View, TMenuId::Favorites, TMenuId::KelionGroups,
                     TMenuId::Tools, TMenuId::Tabs, TMenuId::Security, TMenuId::Help})
    FMenuBar->SetMenu(id, BuildMenu(id, *FCommands, this));
  pmTabs = FMenuBar->Menu(TMenuId::Tabs);
  connect(pmTabs, &QMenu::aboutToShow, this, &TfrmMain::FillTabsMenu);
  pmFileReopen = FindSubmenu(FMenuBar->Menu(TMenuId::File), TSubmenu::FileReopen);
  connect(pmFileReopen, &QMenu::aboutToShow, this, &TfrmMain::FillReopenMenu);
  // The View menu's Text Size and the toolbar's drop-down are one menu; it
  // marks the active page's size whichever opens it.
  connect(FindSubmenu(FMenuBar->Menu(TMenuId::View), TSubmenu::ViewTextSize), &QMenu::aboutToShow, this, [this] {
    if (GetActivePage()) FCommands->CheckTextSize(GetActivePage()->TextSize());
  });

  const std::pair<TCommand, TMenuId> openers[] = {
      {TCommand::OpenFileMenu, TMenuId::File},   {TCommand::OpenEditMenu, TMenuId::Edit},
      {TCommand::OpenViewMenu, TMenuId::View},   {TCommand::OpenToolsMenu, TMenuId::Tools},
      {TCommand::OpenTabsMenu, TMenuId::Tabs},   {TCommand::OpenHelpMenu, TMenuId::Help},
  };
  for (const auto& [command, menu] : openers)
    connect(FCommands->Action(command), &QAction::triggered, this, [this, id = menu] { FMenuBar->Popup(id); });
  connect(FCommands->Action(TCommand::FocusMenuBar), &QAction::triggered, this, [this] {
    if (FMenuBar->isVisible()) FMenuBar->MakeFirstButtonHot();
  });
}

// The bars on the left of the top panel, one under the other; on the right
// the logo with the two close buttons under it.
void TfrmMain::BuildToolbars() {
  auto* row = new QHBoxLayout(pnlTop);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  cbCoolbar = new TCoolBar(pnlTop);
  row->addWidget(cbCoolbar, 1);

  tbMain = new QToolBar(pnlTop);
  tbMain->setObjectName(QStringLiteral("tbMain"));
  FButtonMenus.insert(0, FindSubmenu(FMenuBar->Menu(TMenuId::File), TSubmenu::FileNew));
  FButtonMenus.insert(12, FindSubmenu(FMenuBar->Menu(TMenuId::View), TSubmenu::ViewTextSize));
  FButtonMenus.insert(21, FMenuBar->Menu(TMenuId::Security));

  BuildAddressBar();

  BuildFavorites();
  BuildBands();

  animLogo = new TVKAnimate;
  animLogo->setObjectName(QStringLiteral("animLogo"));
  connect(animLogo, &TVKAnimate::Clicked, this, [this] { OpenMakerPage(QStringLiteral("home.html")); });
  row->addWidget(new TCloseButtonsPanel(animLogo, FCommands->Action(TCommand::CloseAll),
                                        FCommands->Action(TCommand::Close), pnlTop));
}

void TfrmMain::BuildStatusBar() {
  FStatus = new TStatusPresenter(*sbStatus, this);
}

// Each band follows its option; the menu bar shows outside full screen, and
// in full screen as its own full-screen option says.
void TfrmMain::ApplyBandVisibility() {
  TVKOptions& options = Options();
  const bool full = FFullScreen.Applied;
  const bool menuBar = !full || options.GetBool(TBoolOption::FullscreenMenuBar);
  const bool toolbar = full || options.GetBool(TBoolOption::ViewToolbar);
  const bool addressBar = options.GetBool(TBoolOption::ViewAddressBar);
  const bool statusBar = full ? options.GetBool(TBoolOption::FullscreenStatusBar) : options.GetBool(TBoolOption::ViewStatusBar);
  FMenuBar->setVisible(menuBar);
  tbMain->setVisible(toolbar);
  tbAddressBar->setVisible(addressBar);
  sbStatus->setVisible(statusBar);
  tbLinks->setVisible(options.GetBool(TBoolOption::ViewLinksBar));
  FCommands->SetChecked(TCommand::ViewLinksBar, tbLinks->isVisibleTo(pnlTop));
  FCommands->SetChecked(TCommand::ViewMenuBar, menuBar);
  FCommands->SetChecked(TCommand::ViewToolbar, toolbar);
  FCommands->SetChecked(TCommand::ViewAddressBar, addressBar);
  FCommands->SetChecked(TCommand::ViewStatusBar, statusBar);
  FCommands->Action(TCommand::ViewMenuBar)->setVisible(full);
  FCommands->Action(TCommand::ViewToolbar)->setVisible(!full);
}

// A View switch writes its option at once (in full screen the menu bar and
// the status bar have options of their own) and shows or hides its band.
void TfrmMain::ToggleBand(TCommand command) {
  TVKOptions& options = Options();
  const bool full = FFullScreen.Applied;
  const bool on = FCommands->Action(command)->isChecked();
  switch (command) {
    case TCommand::ViewMenuBar:
      options.SetBool(TBoolOption::FullscreenMenuBar, on);
      break;
    case TCommand::ViewToolbar:
      options.SetBool(TBoolOption::ViewToolbar, on);
      break;
    case TCommand::ViewAddressBar:
      options.SetBool(TBoolOption::ViewAddressBar, on);
      break;
    case TCommand::ViewStatusBar:
      options.SetBool(full ? TBoolOption::FullscreenStatusBar : TBoolOption::ViewStatusBar, on);
      break;
    case TCommand::ViewLinksBar:
      options.SetBool(TBoolOption::ViewLinksBar, on);
      break;
    default:
      return;
  }
  ApplyBandVisibility();
}

void TfrmMain::ShowBlockedMark() { FStatus->ShowBlockedMark(); }

namespace {
QList<QRect> MonitorGeometries() {
  QList<QRect> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) monitors << screen->geometry();
  return monitors;
}

TWindowPlacement PlacementNow() { return PlacementAtStart(PlacementOptionsFromStore(), MonitorGeometries()); }
}  // namespace

void TfrmMain::PlaceWindow() {
  const TWindowPlacement placement = PlacementNow();
  if (placement.MonitorOrigin) move(*placement.MonitorOrigin);
  if (FFullScreen.Applied) return;
  if (placement.Bounds) PlaceFrame(*placement.Bounds, FrameMargins(frameGeometry(), geometry()));
  if (placement.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

// Places the window's frame. With the frame's margins known the client area
// is set inside it. Before the desktop has framed the window they are not:
// move() places the frame, the client takes the frame's size for now, and
// moveEvent gives the frame its size once the frame is there.
void TfrmMain::PlaceFrame(const QRect& frame, const QMargins& margins) {
  FPendingFrameSize.reset();
  if (!margins.isNull()) {
    setGeometry(frame.marginsRemoved(margins));
    return;
  }
  move(frame.topLeft());
  resize(frame.size());
  FPendingFrameSize = frame.size();
}

void TfrmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  const QMargins margins = FrameMargins(frameGeometry(), geometry());
  if (!FPendingFrameSize || margins.isNull()) return;
  if (windowState() == Qt::WindowNoState) resize(FPendingFrameSize->shrunkBy(margins));
  FPendingFrameSize.reset();
}

// The frame around the window's normal (not maximised) bounds.
QRect TfrmMain::NormalFrameBounds() const {
  return normalGeometry().marginsAdded(FrameMargins(frameGeometry(), geometry()));
}

// Full screen uses the desktop's own full-screen state, so the window
// covers its monitor above the desktop's panels; what the window showed
// before is kept to put it back.
void TfrmMain::SetFullScreen(bool on, bool starting) {
  if (on == FFullScreen.Applied) return;
  TVKOptions& options = Options();
  // The bands' layout is kept across the switch, as the person left it.
  if (!starting && on) SaveBands();
  if (on) {
    FFullScreen.SavedMaximized = starting ? options.GetBool(TBoolOption::Maximized) : isMaximized();
    FFullScreen.SavedBounds = starting ? PlacementNow().Bounds.value_or(QRect()) : NormalFrameBounds();
    FFullScreen.SavedFrameMargins = starting ? QMargins() : FrameMargins(frameGeometry(), geometry());
    FFullScreen.SavedStatusBar = starting ? options.GetBool(TBoolOption::ViewStatusBar) : sbStatus->isVisible();
    FFullScreen.SavedToolbar = starting ? options.GetBool(TBoolOption::ViewToolbar) : tbMain->isVisible();
    FFullScreen.Applied = true;
    ApplyBandVisibility();
    showFullScreen();
  } else {
    FFullScreen.Applied = false;
    options.SetBool(TBoolOption::ViewToolbar, FFullScreen.SavedToolbar);
    options.SetBool(TBoolOption::ViewStatusBar, FFullScreen.SavedStatusBar);
    ApplyBandVisibility();
    if (FFullScreen.SavedMaximized) {
      showMaximized();
    } else {
      showNormal();
      PlaceFrame(FFullScreen.SavedBounds, FFullScreen.SavedFrameMargins);
    }
    if (!starting) LoadBands();
  }
  FCommands->SetChecked(TCommand::FullScreen, on);
}

void TfrmMain::LeavePageFullScreen() {
  if (FPageFullScreenTab && FPageFullScreenTab->Browser())
    FPageFullScreenTab->Browser()->Control()->ExitPageFullScreen();
  PageFullScreenChanged(false);
}

void TfrmMain::PageFullScreenChanged(bool on) {
  if (on == FPageFullScreen.Active) return;
  FPageFullScreen.Active = on;
  FPageFullScreenTab = on ? GetActivePage() : nullptr;
  pcPage->SetTabRowVisible(!on);
  if (on) {
    FPageFullScreen.WindowWasFullScreen = isFullScreen();
    FPageFullScreen.WindowWasMaximized = isMaximized();
    pnlTop->hide();
    sbStatus->hide();
    showFullScreen();
    return;
  }
  pnlTop->show();
  ApplyBandVisibility();
  if (FPageFullScreen.WindowWasFullScreen) return;
  if (FPageFullScreen.WindowWasMaximized) {
    showMaximized();
  } else {
    showNormal();
  }
}

void TfrmMain::ToggleTray() {
  if (!FTray) return;
  FTrayHidden = !FTrayHidden;
  FTray->SetHidden(FTrayHidden);
  if (FTrayHidden) {
    hide();
  } else {
    showNormal();
    raise();
    activateWindow();
  }
}

// Without a notification area on the desktop a window hidden in the tray
// could not be brought back: the window then minimises as usual.
void TfrmMain::BuildTray() {
  if (!Options().GetBool(TBoolOption::MinToTray) || !QSystemTrayIcon::isSystemTrayAvailable()) return;
  FTray = new TTrayIcon(this);
  connect(FTray, &TTrayIcon::ToggleRequested, this, &TfrmMain::ToggleTray);
  connect(FTray, &TTrayIcon::ExitRequested, this, &QWidget::close);
  FTray->Show();
}
