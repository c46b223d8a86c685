#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include "browsing/tab/browser_tab.h"
#include "browsing/tab/tab_owner.h"
#include "shell/tab_manager/close_questions.h"

class TWebBrowser;

// The tab options the manager works with; the main window reads them from
// the options at creation and keeps them up to date.
struct TTabManagerSettings {
  bool NewAtEnd = false;          // new tabs go to the end, not after the active tab
  bool NewInFront = false;        // tabs that would open behind come to the front
  int NewAction = 0;              // New Tab loads: 0 blank, 1 the active address, 2 home (clamped)
  bool CloseOthersFirst = false;  // opening a KelionGroup first closes the other tabs
  int TitleLimit = 35;            // caption length limit; 0: none of its own
  bool ShowFavIcons = true;       // tabs show their sites' icons
  QStringList HelperClassIds;     // browser helper objects every new tab gets
};

// What the manager asks of the window that shows its tabs.
class TTabManagerHost {
 public:
  virtual ~TTabManagerHost() = default;

  // The keyboard modifiers held right now.
  virtual Qt::KeyboardModifiers KeyboardModifiers() const = 0;
  // The address box has the keyboard focus.
  virtual bool AddressBoxHasFocus() const = 0;
  // The main window is the active window of the desktop.
  virtual bool IsMainWindowActive() const = 0;
  // The Close All question; dontAskAgain comes back ticked or not.
  virtual bool ConfirmCloseAll(bool& dontAskAgain) = 0;
  // The active tab changed (or was chosen again): re-send its whole state
  // to the window; tab is null when there is none.
  virtual void ActiveTabChanged(TBrowserTab* tab) = 0;
  // The main window's title.
  virtual void SetWindowCaption(const QString& caption) = 0;
  // The active tab's status text and load progress.
  virtual void ShowStatusText(const QString& text) = 0;
  virtual void ShowProgress(int percent) = 0;
  // The active tab's history flags.
  virtual void UpdateBackForward(bool canBack, bool canForward) = 0;
  // The active tab's top frame navigated to url (the address history).
  virtual void AddressNavigated(const QString& url) = 0;
  // The address box shows url.
  virtual void ShowAddress(const QString& url) = 0;
  // The active tab's page entered (on) or left its own full screen: the
  // window follows, without touching the program's own full-screen state.
  virtual void PageFullScreenChanged(bool on) = 0;
  // The zone, secure, busy and privacy indicators of the active tab.
  virtual void RefreshIndicators(TBrowserTab* tab) = 0;
  // A page asks for a new window (the popup decision).
  virtual TWebBrowser* NewWindowRequested(TBrowserTab* opener) = 0;
  // May a tab opened for a new window load its first address?
  virtual bool AcceptFirstNavigation(TBrowserTab* tab, const QString& url) = 0;
  // The first completed navigation to a named host since start.
  virtual void TriggerUpdateCheck() = 0;
  // A site's icon for the tab image list; its index, or -1.
  virtual int AddTabImage(const QImage& picture) = 0;
};

// The model of the main window's tabs, without widgets of its own: the order
// of the pages (hidden ones included), the active page, where a new page
// goes, which page follows a closed one, the list of recently closed tabs
// and the close commands. It creates the tabs, owns them until it frees
// them, and tells the views (strip, page stack) through its signals; they
// choose nothing themselves.
//
// After every operation the active page is one with a tab in the strip, and
// there is one whenever the strip shows a tab.
//
// Every tab reports what the window shows of it (status text, progress,
// address, history flags, indicators); the manager is the one filter that
// passes on only the active tab's reports.
class TTabManager : public QObject, public TTabOwner {
  Q_OBJECT

 public:
  // The most entries the list of closed tabs keeps.
  static constexpr int kClosedTabsLimit = 25;

  TTabManager(TTabManagerHost& host, TTabManagerSettings settings, QObject* parent = nullptr);
  ~TTabManager() override;

  // Every page in strip order, hidden ones included.
  const QList<TBrowserTab*>& Pages() const { return FPages; }
  // The number of pages, hidden ones included.
  int PageCount() const { return FPages.size(); }
  // The page at a page index; null when out of range.
  TBrowserTab* Page(int pageIndex) const;
  // The page index of a tab; -1 when it is not one of ours.
  int PageIndexOf(const TBrowserTab* tab) const;
  // The number of tabs shown in the strip.
  int VisibleTabCount() const override;
  // The tab index (among visible tabs) of a tab; -1 when hidden.
  int TabIndexOf(const TBrowserTab* tab) const;
  // The visible page with this tab index; null when none.
  TBrowserTab* PageAtTab(int tabIndex) const;

  // The active page; null when there is none.
  TBrowserTab* GetActivePage() const { return FActive; }
  // Makes the page active, then runs TabChanged.
  void ActivatePage(TBrowserTab* tab);
  // The active page changed (or was chosen again): refreshes what follows it.
  void TabChanged();

  // A tab in front; the active tab itself when it is an idle blank page.
  TBrowserTab* NewTab() override;
  // A hidden tab for a page's new-window request, with its engine page.
  TBrowserTab* NewWindowTab();
  // A tab behind the active one (in front with NewInFront); the active tab
  // itself when it is an idle blank page.
  TBrowserTab* NewTabBehind() override;
  // A restored tab that loads its address only once it is the active page
  // (see TBrowserTab::OpenAddressWhenShown).
  void OpenAddressWhenShown(TBrowserTab* tab, const QString& address, const QString& title);
  // Opens a typed, dropped or chosen address; Shift inverts newTab.
  void OpenLocation(const QString& text, bool newTab);
  // The next OpenLocation ignores the Shift key.
  void SetNoShiftToggle() { FNoShiftToggle = true; }

  // Close commands ask the pages first (their leave questions, one at a
  // time) and close each page that may close once its answer arrives, from
  // the event loop.
  //
  // Remembers the tab as closed, then closes it; nothing while a group opens.
  void CloseTab(TBrowserTab* tab);
  // Adds the tab to the list of closed tabs (not blank or untitled pages).
  void RememberClosedTab(TBrowserTab* tab);
  // Recently closed tabs, oldest first: "title=address".
  const QStringList& ClosedTabs() const { return FClosedTabs; }
  // Removes the newest entry and answers its address; empty when none.
  QString TakeNewestClosedTab();
  // Close All: keeps the first tab marked HideFromCloseAll, else page 0
  // reset to blank. silent: no question; fromGesture: the kept tab ignores
  // the rest of the running gesture.
  void CloseAllTabs(bool silent, bool fromGesture);
  // Close All that also keeps the active tab.
  void CloseAllKeepCurrent();
  // Closes these pages from the highest page index down, each remembered.
  void ClosePages(QList<TBrowserTab*> ticked);
  // The window is closing: asks every page, one after another, and stops at
  // the first that stays; done tells whether all may close.
  void AskPagesToCloseWindow(std::function<void(bool allMayClose)> done);
  // Close commands are still waiting for pages' answers.
  bool ClosesWaiting() const { return FCloseQuestions->Waiting(); }
  // Frees every page marked Closing, from the highest page index down.
  void SweepClosedTabs();
  // Runs SweepClosedTabs a little later (2000 ms).
  void SweepClosing() override;
  // The visible tab with this tab index, after a sweep; null when none.
  TBrowserTab* ContextTab(int hitTabIndex);

  // Opens name/address entries as tabs in their order. A name starting with
  // "blank" gives no sticky title; an address starting with "*" locks the
  // tab once it has navigated. closeOthers: Close All first, the first entry
  // goes into the kept tab. restored: no progress images while loading.
  // askPages false closes the others at once, without their pages' leave
  // questions: for pages the start has just opened, which nobody used yet.
  void OpenKelionGroup(const QList<QPair<QString, QString>>& entries, bool closeOthers, bool restored,
                       bool askPages = true);

  // The next or previous visible tab, wrapping around at the ends.
  void SelectNextTab();
  void SelectPreviousTab();
  // Moves a page to a new page index; the pages between shift by one.
  void MovePage(TBrowserTab* tab, int newPageIndex);

  // A new caption length limit: sweeps, then rebuilds every tab's caption.
  void SetTitleLimit(int limit);
  // Site icons on or off: every tab's finished page shows it at once.
  void SetShowFavIcons(bool show);
  // The window caption the options and the active tab call for.
  QString WindowCaption() const;
  // Sends WindowCaption to the host.
  void UpdateCaption() override;

  // The active tab's document title and address; empty without a tab.
  QString ActiveTitle() const;
  QString ActiveAddress() const;

  // The tab options; the window may change them at any time.
  TTabManagerSettings& Settings() { return FSettings; }
  // A KelionGroup is being opened: close commands do nothing meanwhile.
  bool GroupOpening() const { return FGroupOpening; }

  // TTabOwner: what a tab asks of its window.
  bool IsActiveTab(const TBrowserTab* tab) const override { return tab && tab == FActive; }
  bool IsMainWindowActive() const override;
  void ActivateSuccessor(TBrowserTab* closing) override;
  void DestroyTab(TBrowserTab* tab) override;
  void RefreshIndicators(TBrowserTab* tab) override;
  void ShowStatusText(TBrowserTab* tab, const QString& text) override;
  void ShowProgress(TBrowserTab* tab, int percent) override;
  void UpdateBackForward(TBrowserTab* tab) override;
  void AddressNavigated(TBrowserTab* tab, const QString& url) override;
  void ShowAddress(TBrowserTab* tab, const QString& url) override;
  void PageFullScreen(TBrowserTab* tab, bool on) override;
  void BringForward(TBrowserTab* tab) override;
  bool AcceptFirstNavigation(TBrowserTab* tab, const QString& url) override;
  TWebBrowser* NewWindowRequested(TBrowserTab* tab) override;
  void TriggerUpdateCheck() override;
  int AddTabImage(const QImage& picture) override;
  bool ShowFavIcons() const override { return FSettings.ShowFavIcons; }

 Q_SIGNALS:
  // A new page at this page index (it may be hidden: see TabVisible).
  void PageInserted(TBrowserTab* tab, int pageIndex);
  // The page left the model; it is deleted later, from the event loop.
  void PageRemoved(TBrowserTab* tab);
  // The page moved to a new page index.
  void PageMoved(TBrowserTab* tab, int newPageIndex);
  // Another page (or none) is the active one.
  void ActivePageChanged(TBrowserTab* tab);

 private:
  TBrowserTab* CreateTab(int pageIndex, bool hidden, bool inFront);
  int InsertionIndex(int whenNoActivePage) const;
  bool IsIdleBlank(const TBrowserTab* tab) const;
  void SetActive(TBrowserTab* tab);
  void LoadActivePageSoon();
  void FreePage(TBrowserTab* tab);
  TBrowserTab* NeighbourOf(const TBrowserTab* tab, int step) const;
  TBrowserTab* SuccessorOf(const TBrowserTab* closing) const;
  TBrowserTab* KeptPageForCloseAll(TBrowserTab* current) const;
  void ResetToBlank(TBrowserTab* tab);
  void CloseTabNow(TBrowserTab* tab);
  bool ConfirmedCloseAll();
  // then, if given, runs after the last answer with the kept page when it
  // was reset to blank (null otherwise).
  void CloseAllExcept(TBrowserTab* current, bool askPages,
                      std::function<void(TBrowserTab* resetKept)> then = {});
  void CloseRemembered(TBrowserTab* tab);
  void OpenGroupEntries(const QList<QPair<QString, QString>>& entries, TBrowserTab* firstTab, bool restored);
  void OpenGroupEntry(TBrowserTab* tab, const QString& name, const QString& address, bool restored);
  void Forget(QObject* tab);

  TTabManagerHost& FHost;
  TTabManagerSettings FSettings;
  QList<TBrowserTab*> FPages;
  TBrowserTab* FActive = nullptr;
  QStringList FClosedTabs;
  bool FNoShiftToggle = false;
  bool FGroupOpening = false;
  TCloseQuestions* FCloseQuestions = new TCloseQuestions(this);
};
