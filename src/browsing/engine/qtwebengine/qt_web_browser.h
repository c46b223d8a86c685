#pragma once

#include <QList>
#include <QPointer>
#include <memory>

#include "browsing/engine/qtwebengine/qt_web_document.h"
#include "browsing/engine/qtwebengine/qt_web_page.h"
#include "browsing/engine/qtwebengine/secure_lock.h"
#include "browsing/engine/web_browser.h"

class QPrinter;
class QWebEngineDownloadRequest;
class QWebEngineLoadingInfo;
class QWebEngineView;
class TFindBar;
class TQtPageSafety;
struct TPageReport;

// The page engine control on Qt WebEngine.
//
// Top frame: BeforeNavigate2 comes from the engine's navigation request,
// NavigateComplete2 when our page script reports the new document (the
// navigation committed; at the latest when the load ends), DocumentComplete
// when the load ends (succeeded, failed or stopped). Sub frames: the engine
// reports their navigation requests only, without telling which frame; each
// request gets a frame identity of its own, and NavigateComplete2 and
// DocumentComplete follow when a sub frame's document reports itself (matched
// by address, else in request order), at the latest when the top load ends.
class TQtWebBrowser : public TWebBrowser, private TPageHost {
  Q_OBJECT

 public:
  explicit TQtWebBrowser(QWidget* parent = nullptr);
  ~TQtWebBrowser() override;

  void Navigate(const QString& url) override;
  void GoBack() override;
  void GoForward() override;
  void Refresh() override;
  void Refresh2(TRefreshLevel level) override;
  void Stop() override;

  QString LocationURL() const override;
  QString LocationName() const override;
  bool Busy() const override { return FLoading; }
  TReadyState ReadyState() const override { return FReadyState; }
  TWebDocument* Document() override { return FHasDocument ? &FDocument : nullptr; }

  bool QueryCommand(TDocumentCommand command) const override;
  bool ExecCommand(TDocumentCommand command) override;
  int TextSize() const override;
  void SetTextSize(int size) override;
  void RunScript(const QString& code, std::function<void(const QVariant&)> done = {}) override;

  void ApplySettings(const TPageSettings& settings) override;
  void SetZone(int zone) override { FZone = zone; }
  void SetSuppressScriptErrors(bool suppress) override { FSuppressScriptErrors = suppress; }

  void InstallInputFilter(QObject* filter) override;
  QWidget* InputWidget() const override;
  void ExitPageFullScreen() override;

  TPageLifecycle Lifecycle() const override;
  void SetLifecycle(TPageLifecycle state) override;
  TPageActivity Activity() const override;

  QWebEnginePage* Page() const { return FPage; }
  TFindBar* FindBar() const { return FFindBar; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void AskPageToClose() override;

 private:
  struct TSubFrameLoad {
    TFrameId Frame = 0;
    QString Url;
    bool Committed = false;
  };

  void ShowContextMenu(const QPoint& position);

  // TPageHost
  bool OnNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) override;
  void OnNewWindowRequest(QWebEngineNewWindowRequest& request) override;
  bool OnConsoleMessage(const QString& message) override;
  bool SuppressScriptErrors() const override { return FSuppressScriptErrors; }

  bool RequestSubFrameNavigation(const QUrl& url, QWebEnginePage::NavigationType type);
  void OnReport(const TPageReport& report);
  void OnSubFrameReport(const TPageReport& report);
  void OnLoadingChanged(const QWebEngineLoadingInfo& info);
  void OnLoadEnded(const QWebEngineLoadingInfo& info);
  bool IsRefusedLoad(const QWebEngineLoadingInfo& info);
  void AnnounceUnrequestedLoad(const QUrl& url);
  void EndLoadKeepingDocument();
  void CommitTopFrame(const QString& url);
  void CompleteSubFrames();
  void UpdateCommandState();
  void UpdateSecureLock();
  void OnGeometryRequest(const QRect& geometry);
  void ApplyInputFilters();
  void ApplyStillAnimations(bool still);
  // Lifecycle (qt_web_lifecycle.cpp).
  void WatchDownloads();

  // Commands
  void SaveAs();
  void Print(bool prompt);
  void PrintPreview();
  void PageSetup();
  void ShowProperties();
  void CreateDesktopShortcut();
  QPrinter& Printer();
  void FindText(const QString& text, bool backward, std::function<void(int)> done);

  QWebEngineView* FView;
  TQtWebPage* FPage;
  TFindBar* FFindBar;
  TQtPageSafety* FSafety = nullptr;
  TQtWebDocument FDocument;
  TSecureLockTracker FSecureLock;
  std::unique_ptr<QPrinter> FPrinter;
  QList<QPointer<QObject>> FInputFilters;
  QPointer<QWidget> FFilteredWidget;
  QList<TSubFrameLoad> FSubFrames;
  // The downloads this page started, while they run.
  QList<QPointer<QWebEngineDownloadRequest>> FDownloads;
  bool FTopPending = false;
  bool FTopCommitted = false;
  bool FHasDocument = false;
  bool FLoading = false;
  // The last top-frame request the host refused, until the next load
  // starts; and the load the engine starts for it all the same, until it ends.
  QUrl FRefusedRequest;
  QUrl FRefusedLoad;
  bool FSuppressScriptErrors = false;
  int FSecureLockLevel = 0;
  int FZone = 3;
  TReadyState FReadyState = TReadyState::Uninitialized;
};
