#pragma once

#include <QHash>
#include <QStringList>

#include "browsing/engine/fake/fake_document.h"
#include "browsing/engine/fake/fake_navigation.h"
#include "browsing/engine/page_dialogs.h"
#include "browsing/engine/web_browser.h"

// A scripted page engine control for tests. A test says what navigating to
// an address produces (Script) and the control asks its host and raises
// exactly the events the real engine would, in its order, with its frame
// identities:
//
//   the host's BeforeNavigate2 top (Cancel stops here, the page stays),
//   DownloadBegin, NavigateComplete2 top, TitleChange, per sub frame the
//   host's BeforeNavigate2, NavigateComplete2, DocumentComplete,
//   ProgressChange per step, NavigateError (when scripted),
//   SetSecureLockIcon (when it changes), DownloadComplete, DocumentComplete
//   top, then the host's NewWindow2 per scripted new-window request.
//   TitleChange only when the title differs from the page's before; a
//   scripted download commits nothing and ends with DownloadComplete and
//   DocumentComplete of the page shown.
//
// Everything after BeforeNavigate2 is delivered at once, or on Finish() when
// SetDeferred(true). Addresses without a script load with their address as
// title and nothing else.
class TFakeWebBrowser : public TWebBrowser {
  Q_OBJECT

 public:
  explicit TFakeWebBrowser(QWidget* parent = nullptr);

  // Test side.
  TFakeNavigation& Script(const QString& url) { return FScripts[url]; }
  void SetDeferred(bool deferred) { FDeferred = deferred; }
  // Navigate starts its load from the event loop, as the real engine does:
  // until then the control still shows the page before.
  void SetStartsLoadsLater(bool later) { FStartsLoadsLater = later; }
  void Finish();
  // A link in the page that targets a named sub frame.
  void NavigateFrame(const QString& frameName, const QString& url);
  // The page asks for a new window; answers the control that showed it
  // (nullptr when refused). An accepted control navigates to the address.
  TWebBrowser* RequestNewWindow(const QString& url);
  void ChangeTitle(const QString& title);
  void RequestGeometry(int width, int height);
  // The page asks for a feature; the answers it gets, "allowed" or
  // "denied" in order, are in PermissionAnswers.
  void AskPermission(const QString& site, TPageFeature feature);
  const QStringList& PermissionAnswers() const { return FPermissionAnswers; }
  // The page enters or leaves its own full screen.
  void SetPageFullScreen(bool on);
  bool PageFullScreen() const { return FPageFullScreen; }
  // The render process dies: the control shows the crash error page.
  void CrashRenderer();
  // What the page does when asked whether it may close (RequestClose), a
  // moment later as the engine does: it closes, it puts its leave question to
  // the page dialogs, or it never answers (a hung page).
  enum class TCloseBehaviour { Close, AskLeave, Hang };
  void SetCloseBehaviour(TCloseBehaviour behaviour) { FCloseBehaviour = behaviour; }
  // What the page is doing, as Activity() reports it.
  void SetActivity(const TPageActivity& activity) { FActivity = activity; }
  TFrameId FrameId(const QString& frameName) const { return FFrameIds.value(frameName); }
  QString FrameName(TFrameId frame) const { return FFrameIds.key(frame); }
  TFakeDocument& FakeDocument() { return FDocument; }
  QStringList Commands() const { return FCommands; }
  QStringList RunScripts() const { return FRunScripts; }
  TPageSettings Settings() const { return FSettings; }
  int Zone() const { return FZone; }
  bool ScriptErrorsSuppressed() const { return FSuppressScriptErrors; }
  const QStringList& History() const { return FHistory; }

  void Navigate(const QString& url) override;
  void GoBack() override;
  void GoForward() override;
  void Refresh() override;
  void Refresh2(TRefreshLevel level) override;
  void Stop() override;

  QString LocationURL() const override { return FUrl; }
  QString LocationName() const override { return FTitle; }
  bool Busy() const override { return FPending.has_value(); }
  TReadyState ReadyState() const override { return FReadyState; }
  TWebDocument* Document() override { return FHasDocument ? &FDocument : nullptr; }

  bool QueryCommand(TDocumentCommand command) const override { return FHasDocument; }
  bool ExecCommand(TDocumentCommand command) override;
  int TextSize() const override { return FTextSize; }
  void SetTextSize(int size) override { FTextSize = qBound(0, size, 4); }
  void RunScript(const QString& code, std::function<void(const QVariant&)> done = {}) override;

  void ApplySettings(const TPageSettings& settings) override { FSettings = settings; }
  void SetZone(int zone) override { FZone = zone; }
  void SetSuppressScriptErrors(bool suppress) override { FSuppressScriptErrors = suppress; }

  void InstallInputFilter(QObject* filter) override { installEventFilter(filter); }
  QWidget* InputWidget() const override { return const_cast<TFakeWebBrowser*>(this); }
  void ExitPageFullScreen() override { SetPageFullScreen(false); }

  // As the engine does: a discarded page reloads when made Active, and a
  // control being shown is made Active first.
  TPageLifecycle Lifecycle() const override { return FLifecycle; }
  void SetLifecycle(TPageLifecycle state) override;
  TPageActivity Activity() const override { return FActivity; }

  // For the history of the fake document.
  void GoToHistoryOffset(int offset);

 protected:
  void AskPageToClose() override;
  void showEvent(QShowEvent* event) override;

 private:
  struct TPendingLoad {
    QString Url;
    int HistoryIndex;  // -1: a new entry after the current one
  };

  void Load(const QString& url, int historyIndex);
  void Complete();
  void EndWithoutDocument();
  void Commit(const TPendingLoad& load);
  void LoadFrame(const TFakeFrame& frame, const QString& targetName);
  void UpdateCommandState();
  TFrameId FrameIdFor(const QString& frameName);

  QHash<QString, TFakeNavigation> FScripts;
  QHash<QString, TFrameId> FFrameIds;
  TFakeDocument FDocument;
  std::optional<TPendingLoad> FPending;
  QStringList FHistory;
  int FHistoryIndex = -1;
  QString FUrl;
  QString FTitle;
  QStringList FCommands;
  QStringList FRunScripts;
  TPageSettings FSettings;
  TReadyState FReadyState = TReadyState::Uninitialized;
  int FTextSize = 2;
  int FZone = 3;
  int FSecureLock = 0;
  int FFrameOrdinal = 0;
  bool FDeferred = false;
  bool FStartsLoadsLater = false;
  bool FHasDocument = false;
  bool FSuppressScriptErrors = false;
  QStringList FPermissionAnswers;
  bool FPageFullScreen = false;
  TCloseBehaviour FCloseBehaviour = TCloseBehaviour::Close;
  TPageLifecycle FLifecycle = TPageLifecycle::Active;
  TPageActivity FActivity;
  TPageDialogSession FDialogs;
};

// Makes fake controls; the last one made is at hand for the test.
TWebBrowserFactory FakeWebBrowserFactory(TFakeWebBrowser** lastMade = nullptr);
