#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "core/thread_timer.h"
#include "settings/option_mirror.h"
#include "shell/automation/automation_server.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/main_window/full_screen_state.h"
#include "shell/tab_manager/tab_manager.h"

class QMenu;
class QToolBar;
class QVBoxLayout;
class QToolButton;
class TAddressBox;
class TCommandTable;
class TFavoritesMenu;
class TLinksBar;
class TfrmFavorites;
struct TItemHost;
class TMainInputFilter;
class TMenuBar;
class TSaveScheduler;
class TTabsQuestion;
struct TTabsAnswer;
class TStatusPresenter;
class TTabStripBinding;
class TTrayIcon;
class TVKAnimate;
class TVKPageControl;
class TVKStatusBar;

// The browser's one top-level window. It is a facade: the tab rules live in
// the tab manager, the strip in TVKPageControl, commands in the command table,
// keys in the keyboard table, the open-tab file and start pages in open_tabs;
// this class builds them, wires them together and answers the operations the
// rest of the program calls.
class TfrmMain : public QMainWindow, public TTabManagerHost, public TAutomationTarget {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Tab operations used by every feature.
  TBrowserTab* GetActivePage() const;
  TBrowserTab* NewTab();
  TBrowserTab* NewTabBehind();
  TBrowserTab* NewWindowTab();
  void OpenLocation(const QString& text, bool newTab);
  // An address from outside (a second start, automation): the window is made
  // reachable first; group files and shortcuts open as such.
  void OpenRequest(const QString& text, bool newTab);
  void RememberClosedTab(TBrowserTab* tab);
  void CloseAllTabs(bool silent, bool fromGesture);
  void SweepClosedTabs();
  void OpenKelionGroup(const QString& path, bool closeOthers, bool restored);
  void TabChanged();
  TTabManager& Tabs() { return *FTabs; }
  TCommandTable& Commands() { return *FCommands; }
  // After a crash loop: the tab shows our page that asks which saved tabs to
  // open (the lines of last.dat); the open tabs are not saved until it is
  // answered, so that the list it offers stays the one on disk.
  void AskWhichTabs(TBrowserTab* tab, const QStringList& openTabLines);

  // Automation.
  QString ActiveTitle() const override;
  QString ActiveUrl() const override;
  quint32 Hwnd() const override;
  void Open(const QString& location, bool newTab) override;

  // Chrome.
  void SetFullScreen(bool on, bool starting = false);
  bool FullScreenApplied() const { return FFullScreen.Applied; }
  bool PageFullScreen() const { return FPageFullScreen.Active; }
  // Asks the page shown full screen to leave it (Esc, another tab chosen).
  void LeavePageFullScreen();
  // The blocked-popup mark in the status bar, for a second.
  void ShowBlockedMark();
  // Minimises to the tray (with MinToTray) or restores from there.
  void ToggleTray();
  // The operating system's shutdown: nothing is asked, everything is saved.
  void SystemShutdownClose();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  friend class TMainInputFilter;

  // Creation, in the order the window relies on.
  void ReadOptionMirrors();
  void BuildLayout();
  void BuildMenus();
  void BuildToolbars();
  void BuildStatusBar();
  void BuildTray();
  void ConnectCommands();
  void ApplyBandVisibility();
  void PlaceWindow();
  void PlaceFrame(const QRect& frame, const QMargins& margins);
  QRect NormalFrameBounds() const;
  void FormShow();
  bool FormCloseQuery();
  void FormDestroy();
  void StoreWindowOptions();

  // TTabManagerHost.
 public:
  Qt::KeyboardModifiers KeyboardModifiers() const override;
  bool AddressBoxHasFocus() const override;
  bool IsMainWindowActive() const override;
  bool ConfirmCloseAll(bool& dontAskAgain) override;
  void ActiveTabChanged(TBrowserTab* tab) override;
  void SetWindowCaption(const QString& caption) override;
  void ShowStatusText(const QString& text) override;
  void ShowProgress(int percent) override;
  void UpdateBackForward(bool canBack, bool canForward) override;
  void AddressNavigated(const QString& url) override;
  void ShowAddress(const QString& url) override;
  void PageFullScreenChanged(bool on) override;
  void RefreshIndicators(TBrowserTab* tab) override;
  TWebBrowser* NewWindowRequested(TBrowserTab* opener) override;
  bool AcceptFirstNavigation(TBrowserTab* tab, const QString& url) override;
  void TriggerUpdateCheck() override;

 private:
  // Command handlers.
  void actNewBlankExecute();
  void actNewCurrentExecute();
  void actOpenExecute();
  void actOpenFileExecute();
  void actCloseExecute();
  void pmNewClipboardClick();
  void ReopenLast();
  void CloseAllShowList();
  void ExecuteOnActive(void (TBrowserTab::*operation)());
  TConfirmResult AskToProceed(const QString& caption, const QString& title);
  void StopAll();
  void RefreshAll();
  void SetAutoRefresh(int intervalMs);
  void ToggleDataEntryMode();
  void ToggleBand(TCommand command);
  void StartNewInstance();
  void OpenMakerPage(const QString& fileName);
  void OpenShortcutOrPath(const QString& path, bool newTab);

  // Menus built when they open.
  void FillTabsMenu();
  void FillReopenMenu();
  void ShowTabContextMenu(TBrowserTab* tab, const QPoint& globalPos);
  void BuildDropDowns();
  void FillHistoryMenu(QMenu* menu, bool back);
  void FillBackMenu(QMenu* menu);
  void FillForwardMenu(QMenu* menu);
  void FillEditorsMenu(QMenu* menu);
  void FillLanguagesMenu(QMenu* menu);

  // Favorites and the links bar (main_window_favorites.cpp).
  void BuildFavorites(QVBoxLayout* bars);
  TItemHost FavoritesItemHost();
  void FavoriteMenuClick(const QString& hint);
  void LaunchEntry(const QString& text);
  void OpenAllFavorites(const QString& folder);
  void ShowFavoriteItemMenu(const QString& path, const QPoint& globalPos);
  void AddToFavorites(TBrowserTab* tab);
  void OrganizeFavorites();
  void ShowFavoritesWindow();

  void AttachTab(TBrowserTab* tab);
  void TextDroppedOnStrip(int tabIndex, const QString& text);
  void SaveOpenTabs();
  void SaveSoonAfterTabChanges();
  bool TabsQuestionOpen();
  bool TakeTabsAnswer(const QString& url);
  void OpenChosenTabs(const TTabsAnswer& answer);

  std::unique_ptr<TTabManager> FTabs;
  TCommandTable* FCommands = nullptr;
  TVKPageControl* pcPage = nullptr;
  TTabStripBinding* FStripBinding = nullptr;
  TVKStatusBar* sbStatus = nullptr;
  TStatusPresenter* FStatus = nullptr;
  TAddressBox* cboAddress = nullptr;
  TVKAnimate* animLogo = nullptr;
  QWidget* pnlTop = nullptr;
  TMenuBar* FMenuBar = nullptr;
  QToolBar* tbMain = nullptr;
  QToolBar* tbAddressBar = nullptr;
  TFavoritesMenu* FFavoritesMenu = nullptr;
  TLinksBar* tbLinks = nullptr;
  TfrmFavorites* FFavoritesWindow = nullptr;
  QMenu* pmTabs = nullptr;
  QMenu* pmFileReopen = nullptr;
  TTrayIcon* FTray = nullptr;
  TSaveScheduler* FSaveTimer = nullptr;
  // The crash loop's question while it is not answered, and the tab it is in.
  std::unique_ptr<TTabsQuestion> FTabsQuestion;
  QPointer<TBrowserTab> FTabsQuestionTab;
  TMainInputFilter* FInputFilter = nullptr;
  TFullScreenState FFullScreen;
  // The frame size PlaceFrame could not give the window before the desktop
  // framed it (the frame's margins were not known yet).
  std::optional<QSize> FPendingFrameSize;
  TPageFullScreenState FPageFullScreen;
  QPointer<TBrowserTab> FPageFullScreenTab;
  TVKThreadTimer FAutoRefresh;
  static constexpr int kTrimIntervalMs = 300000;
  TVKThreadTimer FTrimTimer;

  QString FStartupMode;
  // The options written back at close, as read at creation.
  std::unique_ptr<TOptionMirror> FOptionMirror;
  bool FMainActive = false;
  bool FShown = false;
  bool FTrayHidden = false;
  bool FDataEntryMode = false;
  bool FDestroyed = false;
  bool FAskingPagesToClose = false;
  bool FPagesAgreedToClose = false;
};
