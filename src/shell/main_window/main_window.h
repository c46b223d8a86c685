#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "address/search_lists.h"
#include "core/thread_timer.h"
#include "integration/mail.h"
#include "settings/option_mirror.h"
#include "shell/address_bar/address_bar.h"
#include "shell/automation/automation_server.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/main_window/full_screen_state.h"
#include "shell/tab_manager/tab_manager.h"
#include "ui/options/options_host.h"

class QMenu;
class QToolBar;
class QVBoxLayout;
class TCoolBar;
class QToolButton;
class TAddressBox;
class TCommandTable;
class TFolderWatcher;
class TKelionGroupsMenu;
class TGestureRouter;
class TFavoritesMenu;
class TLinksBar;
class TfrmFavorites;
struct TItemHost;
class TMainInputFilter;
class TMenuBar;
class TPopupGuard;
enum class TBlockListMode;
class TSaveScheduler;
class TTabsQuestion;
class TVersionCheck;
struct TTabsAnswer;
class TStatusPresenter;
class TTabStripBinding;
class TTabLifecycleController;
class TTrayIcon;
class TIEZoneMgr;
class TSettingsAnnouncements;
class TZonePagePolicy;
enum class TPageOption;
class TVKAnimate;
class TVKPageControl;
struct TVKToolsMenuItem;
class TVKStatusBar;
class TfrmSlider;
class THistoryRecorder;
class TMainSliderHost;
class TSliderFrame;

// The browser's one top-level window. It is a facade: the tab rules live in
// the tab manager, the strip in TVKPageControl, commands in the command table,
// keys in the keyboard table, the open-tab file and start pages in open_tabs;
// this class builds them, wires them together and answers the operations the
// rest of the program calls.
class TfrmMain : public QMainWindow,
                 public TTabManagerHost,
                 public TAutomationTarget,
                 public TAddressBarHost,
                 public TOptionsHost {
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
  // A group file that cannot be read opens nothing and says why in the
  // status bar. Answers whether the group had entries to open. askPages
  // false closes the other tabs without their pages' leave questions (the
  // start pages, which nobody used yet).
  bool OpenKelionGroup(const QString& path, bool closeOthers, bool restored, bool askPages = true);
  // A group file's organize dialog, and the file mailed as an attachment.
  void OrganizeKelionGroup(const QString& path);
  void SendKelionGroup(const QString& path);
  // Asks for a new name of the group file and renames it in its folder.
  void RenameKelionGroup(const QString& path);
  void TabChanged();
  TTabManager& Tabs() { return *FTabs; }
  TCommandTable& Commands() { return *FCommands; }
  TPopupGuard& Popups() { return *FPopups; }
  // After a crash loop: the tab shows our page that asks which saved tabs to
  // open (the lines of last.dat); the open tabs are not saved until it is
  // answered, so that the list it offers stays the one on disk.
  void AskWhichTabs(TBrowserTab* tab, const QStringList& openTabLines);

  // Automation.
  QString ActiveTitle() const override;
  QString ActiveUrl() const override;
  quint32 Hwnd() const override;
  void Open(const QString& location, bool newTab) override;

  // The side bar and the history of visited pages.
  TfrmSlider* SideBar() const { return FSlider; }
  void ShowKelionBar(bool on);
  // Asks, then clears the history of visited pages.
  void ClearUrlHistory();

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

  // The options dialog's window (main_window_options.cpp).
  TOptionValues CurrentOptions() const override;
  void ApplyOptions(const TOptionValues& before, const TOptionValues& chosen) override;
  void ShowSecuritySettings(bool privacy) override;
  // What follows the dialog, with OK or Cancel: the lists it may have
  // edited are read again and the caption and the side bar brought up to
  // date.
  void AfterOptionsDialog();
  // The Tools menu's options command.
  void pmOptionsSettingsClick();

 Q_SIGNALS:
  // A group file or folder of the KelionGroups tree was made, renamed or
  // removed.
  void KelionGroupsFolderChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  friend class TMainInputFilter;
  friend class TGestureRouter;

  // Creation, in the order the window relies on.
  void ReadOptionMirrors();
  void BuildLayout();
  void BuildMenus();
  void BuildToolbars();
  void BuildStatusBar();
  void BuildTray();
  void ConnectCommands();
  void BuildSideBar();
  void ConnectSideBarPages();
  void ShowSideBarPage(int page, bool toggle);
  void StoreSideBarOptions();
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
  int AddTabImage(const QImage& picture) override;
  void OfferNewVersion(const QString& version, const QString& address);
  // TAddressBarHost.
  void OpenTypedLocation(const QString& address, bool newTab) override;
  void IgnoreShiftOnce() override;
  QString ActivePageAddress() const override;
  QString ActivePageTitle() const override;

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

  // The toolbar's layout and the bands.
  void BuildBands();
  void BuildToolbar();
  void DefaultToolbar();
  void SaveToolbar();
  void ApplyToolbarImages();
  void AttachToolbarMenus();
  void SaveBands();
  void LoadBands();
  void pmCustomizeToolbarDialogClick();
  void axLockToolbarsExecute();
  void pmCustomizePopup(QMenu* menu);
  void StartNewInstance();
  void mnuToolsCleanUpClick();
  void ConnectCleanup();
  void OpenMakerPage(const QString& fileName);
  void OpenShortcutOrPath(const QString& path, bool newTab);

  // Popup and address blocking (main_window_blocking.cpp).
  void BuildBlocking();
  // The blocker is one of the request filters while UseUrlBlocking is on.
  void RegisterBlocker();
  void ShowBlockList(TBlockListMode mode);
  void AddTabToPopupList(TBrowserTab* tab);
  void StoreBlockingTotals();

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

  // KelionGroups.
  void BuildKelionGroups();
  void KelionGroupsChanged();
  void mnuKelionGroupsClick();
  void KelionGroupClick(const QString& path);
  void actSaveAsKelionGroupExecute();
  void pmAddToKelionGroupClick();
  void pmTabAddToKelionGroupClick(TBrowserTab* tab);
  void actOrganizeKelionGroupsExecute();
  void mnuFileSendKelionGroupClick();
  // Security zones, page options, work offline (main_window_zones.cpp).
  void BuildZones();
  void ShowPageOptionChecks();
  void SetPageOption(TPageOption option, bool on);
  void SetWorkOffline(bool offline);
  void OnSettingsAnnounced();
  void RefreshZones();
  void ChangeZones(const std::function<void()>& change);
  void DisableScriptDebugger();
  void FillSecurityMenu();
  // The address band, the keyword lists' menus and their editors.
  void BuildAddressBar();
  void BuildListMenus();
  void ConnectAddressCommands();
  void OrganizeList(TSearchListMode mode);
  void SearchEngineMenuClick(const QString& address);
  void AddrToolMenuClick(const QString& toolTemplate);
  void TranslateMenuClick(const QString& translationTemplate);
  // The desktop: user-agent token, default browser, mail and news.
  void StartDesktopIntegration();
  void EndDesktopIntegration();
  void AskToBecomeDefaultBrowser();
  void BuildMailMenus();
  void FillMailMenu(QMenu* menu);
  void StartDefaultClient(const char* mimeType, const QString& noProgramMessage);
  void TellIfNoMailProgram(TMailResult result);
  void SendLinkByMail();
  void SendPageByMail();
  void BuildToolsExtensions();
  void RunToolsExtension(const TVKToolsMenuItem& entry);
  // Favorites and the links bar (main_window_favorites.cpp).
  void BuildFavorites();
  TItemHost FavoritesItemHost();
  void FavoriteMenuClick(const QString& hint);
  void LaunchEntry(const QString& text);
  void ApplyFavoritesStyle();
  void OpenAllFavorites(const QString& folder);
  void ShowFavoriteItemMenu(const QString& path, const QPoint& globalPos);
  void AddToFavorites(TBrowserTab* tab);
  void OrganizeFavorites();
  void ShowFavoritesWindow();

  // Options applied at once (main_window_options.cpp).
  void ApplyTabStripOptions(const TOptionValues& before, const TOptionValues& chosen);
  void ApplyTabOptions(const TOptionValues& before, const TOptionValues& chosen);
  void ApplyStartupMode(const QString& mode);
  void ApplyAddressBarOptions(const TOptionValues& before, const TOptionValues& chosen);
  void ApplyWindowOptions(const TOptionValues& before, const TOptionValues& chosen);
  void SetMinimizeToTray(bool on);
  // Freezing and discarding hidden pages (main_window_lifecycle.cpp).
  void BuildPageLifecycle();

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
  TTabLifecycleController* FPageLifecycle = nullptr;
  TVKStatusBar* sbStatus = nullptr;
  TStatusPresenter* FStatus = nullptr;
  TAddressBar* FAddressBar = nullptr;
  TAddressBox* cboAddress = nullptr;
  QMenu* pmSearch = nullptr;
  QMenu* mnuToolsTranslatePage = nullptr;
  bool FTranslatorsBuilt = false;
  // The search pages text that is no address is searched with.
  QStringList FSearchEngines;
  TVKAnimate* animLogo = nullptr;
  QWidget* pnlTop = nullptr;
  TMenuBar* FMenuBar = nullptr;
  QToolBar* tbMain = nullptr;
  QToolBar* tbAddressBar = nullptr;
  TFavoritesMenu* FFavoritesMenu = nullptr;
  TLinksBar* tbLinks = nullptr;
  TfrmFavorites* FFavoritesWindow = nullptr;
  TCoolBar* cbCoolbar = nullptr;
  // The menus of the toolbar's drop-down buttons, by button number; given
  // again to the buttons whenever the toolbar is rebuilt.
  QHash<int, QMenu*> FButtonMenus;
  QMenu* pmTabs = nullptr;
  QMenu* pmFileReopen = nullptr;
  TKelionGroupsMenu* FGroupsMenu = nullptr;
  TFolderWatcher* FGroupsWatcher = nullptr;
  TTrayIcon* FTray = nullptr;
  TSliderFrame* FSliderFrame = nullptr;
  TfrmSlider* FSlider = nullptr;
  std::unique_ptr<TMainSliderHost> FSliderHost;
  THistoryRecorder* FHistoryRecorder = nullptr;
  TSaveScheduler* FSaveTimer = nullptr;
  TVersionCheck* FVersionCheck = nullptr;
  // The crash loop's question while it is not answered, and the tab it is in.
  std::unique_ptr<TTabsQuestion> FTabsQuestion;
  QPointer<TBrowserTab> FTabsQuestionTab;
  TMainInputFilter* FInputFilter = nullptr;
  TPopupGuard* FPopups = nullptr;
  std::unique_ptr<TGestureRouter> FGestureRouter;
  TFullScreenState FFullScreen;
  // The frame size PlaceFrame could not give the window before the desktop
  // framed it (the frame's margins were not known yet).
  std::optional<QSize> FPendingFrameSize;
  TPageFullScreenState FPageFullScreen;
  QPointer<TBrowserTab> FPageFullScreenTab;
  std::unique_ptr<TIEZoneMgr> FZoneMgr;
  std::unique_ptr<TZonePagePolicy> FPagePolicy;
  TSettingsAnnouncements* FAnnouncements = nullptr;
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
