#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "browsing/engine/close_request.h"
#include "browsing/engine/context_menu_hold.h"
#include "browsing/engine/page_permissions.h"
#include "browsing/engine/web_document.h"
#include "browsing/lifecycle/page_lifecycle.h"

// Identifies the frame an event is about. The top frame's identity is the
// control's Application(); a sub frame has another value, unique in the
// process. 0 is no frame.
using TFrameId = quint64;

// ReadyState values.
enum class TReadyState { Uninitialized = 0, Loading = 1, Loaded = 2, Interactive = 3, Complete = 4 };

// CommandStateChange's command argument.
enum class TBrowserCommandState { Update = 0, Forward = 1, Back = 2 };

// Refresh2 levels.
enum class TRefreshLevel { Normal = 0, IfExpired = 1, Completely = 3 };

// Commands of the document.
enum class TDocumentCommand {
  SaveAs,
  Print,           // with the print dialog
  PrintNoPrompt,   // on the default printer at once
  PrintPreview,
  PageSetup,
  Properties,      // the page-information dialog
  Cut,
  Copy,
  Paste,
  SelectAll,
  Find,            // the find bar over the page
  ViewSource,      // raises ViewSourceRequested with the source address
  CreateDesktopShortcut,
};

// What a page may do, set per page by the zone and page-option layers.
struct TPageSettings {
  bool ScriptsEnabled = true;
  bool ImagesEnabled = true;
  bool PluginsEnabled = false;
  bool Muted = false;
  // Off: CSS animations and transitions stand still.
  bool AnimationsEnabled = true;
  bool operator==(const TPageSettings&) const = default;
};

class TWebBrowser;

// What a control asks the one that hosts it. Each question has exactly one
// answer, given by the return value of a synchronous call, so a decision
// never depends on which of several listeners ran last.
class TWebBrowserHost {
 public:
  enum class TNavigation { Proceed, Cancel };

  virtual ~TWebBrowserHost() = default;
  // A frame is about to navigate. Cancel refuses it: the page shown stays.
  virtual TNavigation BeforeNavigate2(TFrameId frame, const QString& url, const QString& targetFrameName) = 0;
  // The page asks for a new window: the control that is to show it (it then
  // receives the window's first navigation), or nullptr to refuse it.
  virtual TWebBrowser* NewWindow2() = 0;

  // Puts host into slot, the one host of a control (nullptr empties it).
  // Throws EVarkelionError when slot holds another host already.
  static void Take(TWebBrowserHost*& slot, TWebBrowserHost* host);
};

// The page engine control: one page with its history. The program calls its
// operations, answers its questions as its host and listens to its signals;
// it never names an implementation (controls are made by CreateWebBrowser).
//
// Every implementation keeps these guarantees:
// - questions and signals come on the UI thread; signals only tell what
//   happened, the host alone decides;
// - per frame the order is BeforeNavigate2, NavigateComplete2,
//   DocumentComplete;
// - the frame argument identifies the frame; it equals Application() for the
//   top frame.
class TWebBrowser : public QWidget {
  Q_OBJECT

 public:
  explicit TWebBrowser(QWidget* parent = nullptr) : QWidget(parent) {}

  // The control has one host, set once by the one that made it (nullptr
  // takes it away again). Throws EVarkelionError when another host is
  // already set. Without a host every navigation proceeds and every new
  // window is refused.
  void SetHost(TWebBrowserHost* host);

  // Navigation.
  virtual void Navigate(const QString& url) = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  // The engine's own start and search pages ("Start Page" and "Search Page"
  // of the engine's settings key; a blank page when unset).
  void GoHome();
  void GoSearch();
  virtual void Refresh() = 0;
  virtual void Refresh2(TRefreshLevel level) = 0;
  virtual void Stop() = 0;

  // State.
  virtual QString LocationURL() const = 0;
  virtual QString LocationName() const = 0;
  virtual bool Busy() const = 0;
  virtual TReadyState ReadyState() const = 0;
  // The top frame's document; nullptr before the first document exists.
  // Owned by the control.
  virtual TWebDocument* Document() = 0;
  // The control's identity: the frame argument of events about the top frame.
  TFrameId Application() const { return FApplication; }

  // Commands. QueryCommand tells whether a command can run now; ExecCommand
  // runs it and returns false when it could not.
  virtual bool QueryCommand(TDocumentCommand command) const = 0;
  virtual bool ExecCommand(TDocumentCommand command) = 0;
  // Text size 0 smallest, 1 smaller, 2 medium, 3 larger, 4 largest; values
  // outside are taken as the nearest end.
  virtual int TextSize() const = 0;
  virtual void SetTextSize(int size) = 0;

  // Runs script text in the page's own world; the result, if asked for,
  // arrives later on the UI thread.
  virtual void RunScript(const QString& code, std::function<void(const QVariant&)> done = {}) = 0;

  // Page settings and what the page-information dialog shows.
  virtual void ApplySettings(const TPageSettings& settings) = 0;
  virtual void SetZone(int zone) = 0;
  // With suppression on, script errors are neither shown nor reported.
  virtual void SetSuppressScriptErrors(bool suppress) = 0;

  // Input over the page: the filter sees every mouse and key event of the
  // widget that receives the page's input, and may consume it. It stays
  // installed when the engine replaces that widget.
  virtual void InstallInputFilter(QObject* filter) = 0;
  virtual QWidget* InputWidget() const = 0;
  // The engine's own witness of the last new-window request of the page:
  // whether it came from a user gesture. The popup rules decide; this is
  // only what the engine thought.
  bool NewWindowUserInitiated() const { return FNewWindowUserInitiated; }

  // Leaves the page's own full screen (PageFullScreenRequested).
  virtual void ExitPageFullScreen() = 0;

  // The page's context menu waits from a right-button press (HoldContextMenu)
  // until the release says whether it opens (ReleaseContextMenu), so that a
  // gesture drawn with the right button does not open it.
  void HoldContextMenu() { FContextMenuHold.Hold(); }
  void ReleaseContextMenu(bool open) { FContextMenuHold.Release(open); }

  // Asks the page whether it may close, as closing its tab or its window
  // does: its leave question, when it has one, goes to the page dialogs.
  // answer runs once, later, from the event loop: true when the page may
  // close (it has no question, the person chose to leave, it gave no answer
  // in time, or the control went meanwhile), false when the person chose to
  // stay. A request while one is open waits for the same answer. A
  // navigation started inside a true answer (a tab reset to the blank page)
  // leaves the page without asking again.
  void RequestClose(std::function<void(bool mayClose)> answer);

  // How much of the page runs while it is not shown. A shown control is
  // always Active: one that becomes visible is made Active before its page
  // is drawn (a discarded page loads again then, keeping its history).
  // Freezing or discarding a shown control, or freezing a discarded one,
  // changes nothing. A discarded page keeps its address and title.
  virtual TPageLifecycle Lifecycle() const = 0;
  virtual void SetLifecycle(TPageLifecycle state) = 0;
  // What the page is doing that freezing or discarding it would break.
  virtual TPageActivity Activity() const = 0;

  // For implementations: a page asks for a feature. apply gets the answer
  // remembered for the site in this run, else PermissionRequested is raised
  // and apply gets the listener's answer, which is then remembered.
  void RequestPermission(const QString& site, TPageFeature feature, std::function<void(bool allowed)> apply);

 Q_SIGNALS:
  void NavigateComplete2(TFrameId frame, const QString& url);
  void DocumentComplete(TFrameId frame, const QString& url);
  void TitleChange(const QString& text);
  // The icon the top document declares (a link of rel "icon"), once it has
  // loaded; empty when it declares none.
  void IconAddressChange(const QString& address);
  void StatusTextChange(const QString& text);
  void ProgressChange(int progress, int progressMax);
  void CommandStateChange(TBrowserCommandState command, bool enabled);
  void DownloadBegin();
  void DownloadComplete();
  // 0 not secure, 1 mixed content, 6 secure (every request over https).
  void SetSecureLockIcon(int level);
  void PrivacyImpactedStateChange(bool impacted);
  // A load failed; status is the HTTP status or the engine's negative error
  // code. The engine shows its own error page (or the server's).
  void NavigateError(TFrameId frame, const QString& url, int status);
  void WindowSetResizable(bool resizable);
  void WindowSetWidth(int width);
  void WindowSetHeight(int height);
  // The page asks for a window of this client size (before its width and
  // height). The engine takes no size back from its host.
  void ClientToHostWindow(int width, int height);
  // The page asks to close its window (window.close()).
  void WindowClosing();
  // The page is about to show a dialog of its own (alert, confirm, prompt,
  // leave question, file chooser, sign-in).
  void PageDialogOpening();
  // ExecCommand(ViewSource): the caller opens this address (in a new tab).
  void ViewSourceRequested(const QString& address);
  // A page asks for a feature no answer of this run covers; the listener
  // answers through the request, now or later.
  void PermissionRequested(const TPermissionRequest& request);
  // The page entered (on) or left its own full screen (a video's
  // full-screen button); the engine has already accepted it.
  void PageFullScreenRequested(bool on);

 protected:
  // For implementations: the host's answers, with the defaults when there
  // is no host.
  bool HostAllowsNavigation(TFrameId frame, const QString& url, const QString& targetFrameName = QString());
  TWebBrowser* HostNewWindow(bool userInitiated = false);
  static TFrameId NewFrameId();
  // RequestClose opened a question: the implementation asks the page and
  // answers through CloseRequest().
  virtual void AskPageToClose() = 0;
  TPageCloseRequest& CloseRequest() { return *FCloseRequest; }
  // Raises CommandStateChange for each direction whose state differs from
  // the last one reported.
  void ReportHistoryState(bool canGoBack, bool canGoForward);
  // The page wants its context menu: show opens it now or when the hold
  // allows it.
  void ContextMenuRequested(TContextMenuHold::TShow show) { FContextMenuHold.MenuRequested(std::move(show)); }

 private:
  TContextMenuHold FContextMenuHold;
  TWebBrowserHost* FHost = nullptr;
  TFrameId FApplication = NewFrameId();
  TPageCloseRequest* FCloseRequest = new TPageCloseRequest(this);
  bool FBackEnabled = false;
  bool FForwardEnabled = false;
  bool FNewWindowUserInitiated = false;
};

// Makes controls; installed once at start by the application (the Qt
// WebEngine one) or by a test (the fake).
using TWebBrowserFactory = std::function<TWebBrowser*(QWidget* parent)>;
void SetWebBrowserFactory(TWebBrowserFactory factory);
// A new control from the installed factory. Throws EVarkelionError when none
// is installed.
TWebBrowser* CreateWebBrowser(QWidget* parent);
