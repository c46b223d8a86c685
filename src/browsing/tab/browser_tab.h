#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

#include "browsing/browser_wrapper/kelion_browser.h"
#include "browsing/favicons/favicon_lookup.h"
#include "gestures/gesture_handler.h"

class TBlankPage;
class TGetter;
class TPermissionBar;
class TTabOwner;

// One page of the main window's tab strip: it owns the control wrapper that
// fills it and keeps the state the rest of the program reads (caption and
// sticky title, lock, load state and progress, tab image, zone, secure and
// privacy flags, back/forward availability, the popup-guard flags). The
// owner inserts it into the strip and makes it the active page. It answers
// its control's questions (the wrapper's host).
//
// The engine page (the wrapper and its control) is made when the tab first
// navigates, not before: the blank page is drawn by the tab itself, and a
// tab restored behind others only stands for its address until it is shown.
// Browser() is null meanwhile; a blank page reached by MakeBlank lets the
// engine page go again.
class TBrowserTab : public QFrame, private TWebBrowserHost {
  Q_OBJECT

 public:
  // LoadState values.
  static constexpr int kNavigating = 0;
  static constexpr int kNavigated = 1;
  static constexpr int kComplete = 2;

  // IconState values.
  enum class TIconState { None = 0, Loading = 1, Finished = 2, Progress = 3, Locked = 4, Waiting = 5 };

  // A hidden tab waits for the first navigation of a page's new-window
  // request (AwaitingFirstNavigation). helperClassIds: the main window's
  // browser helper objects.
  TBrowserTab(TTabOwner& owner, bool hidden, const QStringList& helperClassIds = {}, QWidget* parent = nullptr);

  // State the main window and the popup rules write directly.
  // The main window's clock (ms) at the last mouse press or release in this
  // tab's page while it was active; 0 none yet.
  quint32 LastClickTick = 0;
  // Mouse moves over the page since that click; ResetPopupGuard makes it 3,
  // one more than a click may be followed by.
  int MovesSinceClick = 0;
  bool OpenerAllowed = false;
  bool LaunchKeyDown = false;
  bool AllowNextNewWindow = false;
  int FavIconIndex = -1;
  bool ActivateOnNavigate = false;
  bool LockAfterNavigate = false;
  QString PopupAddress;
  QString HomeAddress;
  bool Closing = false;
  bool HideFromCloseAll = false;
  bool SkipProgressIcon = false;

  // State the tab keeps from its control's events.
  bool PrivacyImpacted() const { return FPrivacyImpacted; }
  const QString& Title() const { return FTitle; }
  int RequestedWidth() const { return FRequestedWidth; }
  int RequestedHeight() const { return FRequestedHeight; }
  int Progress() const { return FProgress; }
  bool Resizable() const { return FResizable; }
  int Zone() const { return FZone; }
  bool Locked() const { return FLocked; }
  bool CanGoBack() const { return FCanGoBack; }
  bool CanGoForward() const { return FCanGoForward; }
  bool AwaitingFirstNavigation() const { return FAwaitingFirstNavigation; }
  bool Secure() const { return FSecure; }
  int SecureLockIcon() const { return FSecureLockIcon; }
  bool InsecureSeen() const { return FInsecureSeen; }
  const QString& StickyTitle() const { return FStickyTitle; }
  bool SeenWhenComplete() const { return FSeenWhenComplete; }
  int LoadState() const { return FLoadState; }
  // The tab has asked its control for a page that has not completed yet.
  // The engine starts a load a moment after it is asked, so until then the
  // control still shows the page before (a blank tab looks idle).
  bool NavigationRequested() const { return FNavigationRequested; }
  TFrameId PendingNavigation() const { return FPendingNavigation; }
  // The engine page; null while the tab shows the blank page, waits, or has
  // shown nothing yet.
  TKelionBrowser* Browser() const { return FBrowser; }
  // The engine page, made now when the tab has none. The tab makes it itself
  // when it navigates; one that hands its control out before, to the page
  // whose new-window request it takes, makes it first.
  TKelionBrowser& MakeBrowser();
  // Calls attach with every engine control the tab gets, now when it has
  // one and whenever it makes one later, as long as context lives.
  void OnEveryControl(QObject* context, const std::function<void(TWebBrowser& control)>& attach);
  // The notice over the page that asks for a page's feature requests.
  TPermissionBar* PermissionBar() const { return FPermissionBar; }
  // The recognizer of the mouse gestures drawn over this tab's page; reset
  // whenever the page scrolls.
  TVKGestureHandler& Gestures() { return FGestures; }

  // What the strip shows: the caption, the full caption text (Hint), the
  // image, whether the tab is shown at all, and Tag: 1 when the last page
  // completed while the tab was not active (unseen content), else 0.
  const QString& Caption() const { return FCaption; }
  // The caption as read, before its "&" were doubled for the strip.
  const QString& CaptionText() const { return FCaptionText; }
  const QString& Hint() const { return FHint; }
  // The strip's tool tip: the hint, and for a waiting tab that it waits.
  QString StripHint() const;
  int ImageIndex() const { return FImageIndex; }
  bool TabVisible() const { return FTabVisible; }
  int Tag() const { return FTag; }
  void SetTabVisible(bool visible);

  // Caption and title.
  void SetCaptionText(const QString& text);
  void SetStickyTitle(const QString& name);
  void PromptStickyTitle();
  // The tab menu's sticky-title command: clears one, or asks for one.
  void ToggleStickyTitle();

  // Navigation; nothing without a Browser.
  void NavigateTo(const QString& url);
  void OpenAddress(const QString& url);
  void GoHomeAddress();
  void GoBack();
  void GoForward();
  void GoHome();
  void GoSearch();
  // Reloads from the server when Ctrl is held.
  void Refresh();
  void Stop();
  // Shows the blank page: about:blank, then, once the control is ready, the
  // blank page's own text.
  void MakeBlank();
  // Loads the last link of the page whose text contains "NEXT".
  void FollowNextLink();

  // A restored tab that is not shown yet: it stands for the address (its home
  // address) with the title saved for it, as caption, menus and the saved
  // tabs see it, and loads nothing until LoadWaitingAddress.
  void OpenAddressWhenShown(const QString& url, const QString& title);
  bool Waiting() const { return FDrawnPage == TDrawnPage::Waiting; }
  // The tab is shown: a waiting tab loads its address now; any other tab
  // stays as it is.
  void LoadWaitingAddress();

  // State.
  void SetLocked(bool value);
  bool IsActive() const;
  void SetIconState(TIconState event);
  void MarkComplete(bool wasActive);
  // The owner's ShowFavIcons changed.
  void ShowFavIconsChanged();
  // A sunken panel frame around the page (UseFlatBrowserBorder), or none.
  void SetFlatBorder(bool flat);
  void ResetPopupGuard();
  int UpdateZone();
  // The keyboard focus into the page.
  void UIActivate();

  // Page commands, forwarded to the control.
  void Find();
  void Paste();
  void Cut();
  void Copy();
  void SelectAll();
  void PageSetup();
  void SaveAs();
  void Print(bool prompt);
  void PrintPreview();
  void Properties();
  void ViewSource();
  void CreateDesktopShortcut();
  int TextSize() const;
  void SetTextSize(int size);
  bool CanAddToFavorites() const;
  // The engine keeps no privacy records, so there is no privacy report.
  bool CanShowPrivacyReport() const { return false; }
  void SaveToTempFile(std::function<void(const QString& path)> done);
  QWidget* ControlWidget() const;
  // Without an engine page: the blank page's address, the address a waiting
  // tab stands for, or empty before the tab showed anything.
  QString LocationURL() const;
  // What the open tabs keep of this tab: the page shown, or, until a first
  // page arrives (a restored tab behind, a slow server), the address asked for.
  QString SavedAddress() const;
  // Without an engine page: the blank page's address, or a waiting tab's
  // saved title (its address when it has none).
  QString LocationName() const;
  // The page as a file an HTML editor can open: the page's own file when it
  // shows one, else a copy in the temp folder. done gets an empty path when
  // no file could be made.
  void PageFileForEditor(std::function<void(const QString& path)> done);

  // The popup list's entry proposed for this tab: its first address (or its
  // address), cut before the first "?".
  QString ProposedPopupEntry() const;
  // Asks for the entry, appends it to the popup list and closes the tab.
  void AddToPopupList();

  void Close();

 Q_SIGNALS:
  // The tab made an engine page (Browser() is set).
  void BrowserCreated();
  void CaptionChanged();
  void ImageIndexChanged(int index);
  void TagChanged(int tag);
  void TabVisibleChanged(bool visible);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Connect();
  void LayoutChildren();
  void ApplyIcon(TIconState state);
  int ImageFor(TIconState state) const;
  void ExecPageCommand(TDocumentCommand command);
  void SetTag(int tag);
  void RefreshIndicatorsWhenActive();
  void ResetToBlank();
  void ReplaceWithBlankTab();
  void ReleaseBrowserAtBlankPage();
  void RestoreCaptionFromPage();
  // NavigateTo with what the caption shows until the page names itself.
  void NavigateCaptioned(const QString& url, const QString& caption);

  // The engine page comes and goes (browser_tab_engine.cpp).
  enum class TDrawnPage { None, Blank, Waiting };
  void ReleaseBrowser();
  void ShowBlankPage();
  void ShowDrawnPage(TDrawnPage page, const QString& title);

  // Answers to the control's questions.
  TNavigation BeforeNavigate2(TFrameId frame, const QString& url, const QString& targetFrameName) override;
  TWebBrowser* NewWindow2() override;
  bool AcceptFirstNavigation(const QString& url);
  void ApplyPagePolicy(const QString& url);
  bool ShowOfflinePageInstead(const QString& url);
  void AskPagePolicyQuestions(const QString& url);
  void HandOverToNewTab(const QString& url);

  // Reactions to the control's events.
  void OnNavigateComplete2(TFrameId frame, const QString& url);
  void OnDocumentComplete(TFrameId frame, const QString& url);
  void OnTitleChange(const QString& text);
  void OnStatusTextChange(const QString& text);
  void OnProgressChange(int progress, int progressMax);
  void OnCommandStateChange(TBrowserCommandState command, bool enabled);
  void OnPrivacyImpactedStateChange(bool impacted);
  void OnClientToHostWindow(int width, int height);

  // The site's icon (browser_tab_favicon.cpp).
  void LookUpFavIcon(const QString& url);
  void OnIconAddressChange(const QString& address);
  void TryDeclaredIcon();
  void FetchFavIcon(const QString& iconAddress);
  void ShowFavIcon(int index);
  TFavIconLookup FavIconLookup();
  void OpenSource(const QString& address);
  bool IsTopFrame(TFrameId frame) const;

  TTabOwner& FOwner;
  const QStringList FHelperClassIds;
  TKelionBrowser* FBrowser = nullptr;
  // Shown while there is no engine page.
  TBlankPage* FBlankPage = nullptr;
  TDrawnPage FDrawnPage = TDrawnPage::None;
  QString FWaitingAddress;
  QString FWaitingTitle;
  // The waiting tab's own address is loading: a lock keeps the page the tab
  // stands for, so it does not hand this one over.
  bool FLoadsWaitingAddress = false;
  // The running download of the site's icon; a closed tab takes it along,
  // so its result never reaches a tab that is gone.
  TGetter* IconGetter = nullptr;
  // The icon address of the page shown, and the icon the page declares.
  QString FFavIconAddress;
  QString FDeclaredIconAddress;
  TPermissionBar* FPermissionBar = nullptr;
  TVKGestureHandler FGestures;

  bool FPrivacyImpacted = false;
  QString FTitle;
  int FRequestedWidth = 0;
  int FRequestedHeight = 0;
  int FProgress = 0;
  bool FResizable = true;
  int FZone = 0;
  bool FLocked = false;
  bool FCanGoBack = false;
  bool FCanGoForward = false;
  bool FAwaitingFirstNavigation;
  bool FSecure = false;
  int FSecureLockIcon = 0;
  bool FInsecureSeen = false;
  QString FStickyTitle;
  bool FSeenWhenComplete = false;
  int FLoadState = kNavigating;
  TFrameId FPendingNavigation = 0;

  QString FCaption;
  QString FCaptionText;
  QString FHint;
  int FImageIndex = -1;
  bool FTabVisible;
  int FTag = 0;
  bool FBlankPending = false;
  bool FNavigationRequested = false;
  QString FRequestedAddress;
  // The caption is the address NavigateTo was given, not a page's title.
  bool FCaptionIsRequestedAddress = false;
};
