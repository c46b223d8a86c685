#include "browsing/engine/qtwebengine/qt_web_browser.h"

#include <QChildEvent>
#include <QMenu>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "browsing/engine/qtwebengine/engine_guard.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/find_bar.h"
#include "browsing/engine/qtwebengine/page_script.h"
#include "browsing/engine/qtwebengine/qt_page_safety.h"

namespace {
// The scheme of the engine's own error pages, which are no document of the
// address that failed.
bool IsErrorPage(const QString& url) { return url.startsWith(QLatin1String("chrome-error:")); }

int ErrorStatus(const QWebEngineLoadingInfo& info) {
  if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) return info.errorCode();
  return info.errorCode() > 0 ? -info.errorCode() : (info.errorCode() < 0 ? info.errorCode() : -1);
}
}  // namespace

TQtWebBrowser::TQtWebBrowser(QWidget* parent)
    : TWebBrowser(parent),
      FView(new QWebEngineView(this)),
      FPage(new TQtWebPage(EngineProfile(), *this, FView)),
      FFindBar(new TFindBar([this](const QString& text, bool backward, std::function<void(int)> done) {
                 FindText(text, backward, std::move(done));
               }, this)),
      FDocument(*FPage) {
  FView->setPage(FPage);
  FPage->setUrlRequestInterceptor(new TRequestObserver(Guarded([this](const QUrl& url) {
    FSecureLock.NoteRequest(url);
    if (FTopCommitted) UpdateSecureLock();
  }), this));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FFindBar);
  layout->addWidget(FView, 1);
  setFocusProxy(FView);
  FView->installEventFilter(this);
  FView->setContextMenuPolicy(Qt::CustomContextMenu);
  GuardedConnect(FView, &QWidget::customContextMenuRequested, this,
                 [this](const QPoint& position) { ContextMenuRequested([this, position] { ShowContextMenu(position); }); });

  GuardedConnect(FPage, &QWebEnginePage::loadingChanged, this,
                 [this](const QWebEngineLoadingInfo& info) { OnLoadingChanged(info); });
  GuardedConnect(FPage, &QWebEnginePage::loadProgress, this, [this](int progress) {
    if (FLoading) Q_EMIT ProgressChange(progress, 100);
  });
  GuardedConnect(FPage, &QWebEnginePage::titleChanged, this,
                 [this](const QString& title) { Q_EMIT TitleChange(title); });
  GuardedConnect(FPage, &QWebEnginePage::linkHovered, this,
                 [this](const QString& url) { Q_EMIT StatusTextChange(url); });
  GuardedConnect(FPage, &QWebEnginePage::urlChanged, this, [this] { UpdateCommandState(); });
  GuardedConnect(FPage, &QWebEnginePage::geometryChangeRequested, this,
                 [this](const QRect& geometry) { OnGeometryRequest(geometry); });
  GuardedConnect(FPage, &QWebEnginePage::windowCloseRequested, this, [this] {
    if (CloseRequest().Open()) {
      CloseRequest().Answer(true);
    } else {
      Q_EMIT WindowClosing();
    }
  });
  FPage->Dialogs().SetBeforeDialog([this] { Q_EMIT PageDialogOpening(); });
  FPage->Dialogs().SetLeaveQuestionObserver([this] { CloseRequest().Hold(); }, [this](bool leave) {
    if (leave) {
      CloseRequest().Resume();
    } else {
      CloseRequest().Answer(false);
    }
  });
  FSafety = new TQtPageSafety(*this, *FPage);
  WatchDownloads();
}

TQtWebBrowser::~TQtWebBrowser() {
  // The page goes before the view and the interceptor it uses.
  FPage->setUrlRequestInterceptor(nullptr);
  delete FPage;
}

// Like the engine control users know, Navigate takes what a person types:
// "example.com" and "/home/me/page.html" are completed to full addresses.
void TQtWebBrowser::Navigate(const QString& url) {
  if (CloseRequest().LeavingAsAgreed()) FPage->Dialogs().GrantLeave();
  FPage->load(QUrl::fromUserInput(url));
}

// The engine runs the page's beforeunload handler; its leave question comes
// to the dialog hooks, and windowCloseRequested follows when it may close.
void TQtWebBrowser::AskPageToClose() { FPage->triggerAction(QWebEnginePage::RequestClose); }

void TQtWebBrowser::GoBack() { FPage->triggerAction(QWebEnginePage::Back); }

void TQtWebBrowser::GoForward() { FPage->triggerAction(QWebEnginePage::Forward); }

void TQtWebBrowser::Refresh() { FPage->triggerAction(QWebEnginePage::Reload); }

void TQtWebBrowser::Refresh2(TRefreshLevel level) {
  FPage->triggerAction(level == TRefreshLevel::Completely ? QWebEnginePage::ReloadAndBypassCache
                                                          : QWebEnginePage::Reload);
}

void TQtWebBrowser::Stop() { FPage->triggerAction(QWebEnginePage::Stop); }

QString TQtWebBrowser::LocationURL() const { return FPage->url().toString(); }

QString TQtWebBrowser::LocationName() const { return FPage->title(); }

void TQtWebBrowser::RunScript(const QString& code, std::function<void(const QVariant&)> done) {
  FPage->runJavaScript(code, QWebEngineScript::MainWorld, Guarded([done = std::move(done)](const QVariant& result) {
    if (done) done(result);
  }));
}

void TQtWebBrowser::ApplySettings(const TPageSettings& settings) {
  QWebEngineSettings* engine = FPage->settings();
  engine->setAttribute(QWebEngineSettings::JavascriptEnabled, settings.ScriptsEnabled);
  engine->setAttribute(QWebEngineSettings::AutoLoadImages, settings.ImagesEnabled);
  engine->setAttribute(QWebEngineSettings::PluginsEnabled, settings.PluginsEnabled);
  FPage->setAudioMuted(settings.Muted);
  ApplyStillAnimations(!settings.AnimationsEnabled);
}

// The engine offers no switch for animations: a style sheet of ours, laid
// over every document of the page, stops CSS animations and transitions.
// Animated images keep moving; the engine gives no hold on them.
void TQtWebBrowser::ApplyStillAnimations(bool still) {
  static const QString kName = QStringLiteral("varkelion-still-animations");
  const QList<QWebEngineScript> present = FPage->scripts().find(kName);
  if (still == !present.isEmpty()) return;
  for (const QWebEngineScript& script : present) FPage->scripts().remove(script);
  if (!still) return;
  QWebEngineScript script;
  script.setName(kName);
  script.setSourceCode(QStringLiteral(
      "(function(){var s=document.createElement('style');"
      "s.textContent='*,*::before,*::after{animation:none!important;transition:none!important}';"
      "(document.head||document.documentElement).appendChild(s);})();"));
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setInjectionPoint(QWebEngineScript::DocumentReady);
  script.setRunsOnSubFrames(true);
  FPage->scripts().insert(script);
}

// Navigation requests and page reports.

bool TQtWebBrowser::OnNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
  if (!isMainFrame) return RequestSubFrameNavigation(url, type);
  if (FSafety->HandleErrorPageAction(url, type)) return false;
  const bool allowed = HostAllowsNavigation(Application(), url.toString());
  // Only the latest request can be the one the engine starts a load for.
  FRefusedRequest = allowed ? QUrl() : url;
  if (!allowed) return false;
  FSafety->NoteTopRequest(url);
  if (type != QWebEnginePage::NavigationTypeRedirect) {
    CompleteSubFrames();
    FSecureLock.StartLoad();
    FTopPending = true;
    FTopCommitted = false;
  }
  return true;
}

bool TQtWebBrowser::RequestSubFrameNavigation(const QUrl& url, QWebEnginePage::NavigationType type) {
  // A redirect continues the latest sub-frame request that has not committed.
  auto latest = std::find_if(FSubFrames.rbegin(), FSubFrames.rend(), [](const TSubFrameLoad& f) { return !f.Committed; });
  const bool redirect = type == QWebEnginePage::NavigationTypeRedirect && latest != FSubFrames.rend();
  const TFrameId frame = redirect ? latest->Frame : NewFrameId();
  if (!HostAllowsNavigation(frame, url.toString())) return false;
  if (redirect)
    latest->Url = url.toString();
  else
    FSubFrames.append({frame, url.toString(), false});
  return true;
}

bool TQtWebBrowser::OnConsoleMessage(const QString& message) {
  const std::optional<TPageReport> report = EnginePageScript().Parse(message);
  if (!report) return false;
  OnReport(*report);
  return true;
}

void TQtWebBrowser::OnReport(const TPageReport& report) {
  if (IsErrorPage(report.Url)) return;
  if (!report.TopFrame) {
    OnSubFrameReport(report);
    return;
  }
  switch (report.Kind) {
    case TPageReport::TKind::Commit:
      if (FTopPending && !FTopCommitted) CommitTopFrame(report.Url);
      break;
    case TPageReport::TKind::Load:
      FDocument.TakeLoadReport(report);
      Q_EMIT IconAddressChange(report.IconUrl);
      break;
    case TPageReport::TKind::Focus:
      FDocument.TakeFocusReport(report);
      break;
  }
}

void TQtWebBrowser::OnSubFrameReport(const TPageReport& report) {
  if (report.Kind == TPageReport::TKind::Focus) {
    FDocument.TakeFocusReport(report);
    return;
  }
  const bool wantCommitted = report.Kind == TPageReport::TKind::Load;
  auto matches = [&](const TSubFrameLoad& f, bool byUrl) {
    return f.Committed == wantCommitted && (!byUrl || f.Url == report.Url);
  };
  auto it = std::find_if(FSubFrames.begin(), FSubFrames.end(), [&](const TSubFrameLoad& f) { return matches(f, true); });
  if (it == FSubFrames.end())
    it = std::find_if(FSubFrames.begin(), FSubFrames.end(), [&](const TSubFrameLoad& f) { return matches(f, false); });
  if (it == FSubFrames.end()) return;
  const TSubFrameLoad load = *it;
  if (wantCommitted) {
    FSubFrames.erase(it);
    Q_EMIT DocumentComplete(load.Frame, report.Url);
  } else {
    it->Committed = true;
    it->Url = report.Url;
    Q_EMIT NavigateComplete2(load.Frame, report.Url);
  }
}

void TQtWebBrowser::CommitTopFrame(const QString& url) {
  FTopCommitted = true;
  FHasDocument = true;
  FDocument.Reset();
  FPage->Dialogs().NewDocument();
  FReadyState = TReadyState::Interactive;
  // The history's state is current before the commit is reported, so a
  // listener that records the navigation sees where it leads.
  UpdateCommandState();
  Q_EMIT NavigateComplete2(Application(), url);
  UpdateSecureLock();
}

// Sub frames still loading when the top load ends are complete as far as
// anyone will learn.
void TQtWebBrowser::CompleteSubFrames() {
  const QList<TSubFrameLoad> open = std::exchange(FSubFrames, {});
  for (const TSubFrameLoad& load : open) {
    if (!load.Committed) Q_EMIT NavigateComplete2(load.Frame, load.Url);
    Q_EMIT DocumentComplete(load.Frame, load.Url);
  }
}

void TQtWebBrowser::OnLoadingChanged(const QWebEngineLoadingInfo& info) {
  if (IsRefusedLoad(info)) return;
  if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
    FLoading = true;
    FReadyState = TReadyState::Loading;
    Q_EMIT DownloadBegin();
    if (!FTopPending) AnnounceUnrequestedLoad(info.url());
    return;
  }
  OnLoadEnded(info);
}

// The engine starts and ends a load even for a request the host refused.
// That load is nothing to the host: it is not announced again (a locked tab
// would hand it over twice), shows no progress and ends no page.
bool TQtWebBrowser::IsRefusedLoad(const QWebEngineLoadingInfo& info) {
  if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
    const QUrl refused = std::exchange(FRefusedRequest, QUrl());
    FRefusedLoad = !refused.isEmpty() && info.url() == refused ? refused : QUrl();
    return !FRefusedLoad.isEmpty();
  }
  if (FRefusedLoad.isEmpty() || info.url() != FRefusedLoad) return false;
  FRefusedLoad = QUrl();
  return true;
}

// The engine loads about:blank (and other empty documents) without asking
// acceptNavigationRequest first; the host is still asked about the
// navigation, as it is for every other document.
void TQtWebBrowser::AnnounceUnrequestedLoad(const QUrl& url) {
  if (!HostAllowsNavigation(Application(), url.toString())) {
    FPage->triggerAction(QWebEnginePage::Stop);
    return;
  }
  FSafety->NoteTopRequest(url);
  FSecureLock.StartLoad();
  FTopPending = true;
  FTopCommitted = false;
}

void TQtWebBrowser::OnLoadEnded(const QWebEngineLoadingInfo& info) {
  FLoading = false;
  Q_EMIT DownloadComplete();
  const QString url = info.url().toString();
  if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
    Q_EMIT NavigateError(Application(), url, ErrorStatus(info));
  if (FTopPending && !FTopCommitted && FHasDocument && FPage->url() != info.url()) {
    EndLoadKeepingDocument();
  } else if (FTopPending) {
    if (!FTopCommitted) CommitTopFrame(url);
    CompleteSubFrames();
    FTopPending = false;
    FReadyState = TReadyState::Complete;
    UpdateSecureLock();
    Q_EMIT DocumentComplete(Application(), url);
  } else if (FHasDocument) {
    FReadyState = TReadyState::Complete;
  }
  UpdateCommandState();
}

// The load ended without a new document (its answer became a download, or
// it was stopped before anything arrived): the page shown stays, and the
// listeners hear that it is complete again.
void TQtWebBrowser::EndLoadKeepingDocument() {
  FTopPending = false;
  FReadyState = TReadyState::Complete;
  UpdateSecureLock();
  Q_EMIT DocumentComplete(Application(), FPage->url().toString());
}

void TQtWebBrowser::UpdateCommandState() {
  ReportHistoryState(FPage->history()->canGoBack(), FPage->history()->canGoForward());
}

void TQtWebBrowser::UpdateSecureLock() {
  const int level = FSecureLock.Level(FPage->url());
  if (level == FSecureLockLevel) return;
  FSecureLockLevel = level;
  Q_EMIT SetSecureLockIcon(level);
}

void TQtWebBrowser::OnGeometryRequest(const QRect& geometry) {
  Q_EMIT ClientToHostWindow(geometry.width(), geometry.height());
  Q_EMIT WindowSetWidth(geometry.width());
  Q_EMIT WindowSetHeight(geometry.height());
}

void TQtWebBrowser::OnNewWindowRequest(QWebEngineNewWindowRequest& request) {
  auto* shown = qobject_cast<TQtWebBrowser*>(HostNewWindow(request.isUserInitiated()));
  if (shown) request.openIn(shown->Page());
}

// Input.

// The engine's own menu for the element under the pointer at the request.
void TQtWebBrowser::ShowContextMenu(const QPoint& position) {
  QMenu* menu = FView->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(FView->mapToGlobal(position));
}

void TQtWebBrowser::InstallInputFilter(QObject* filter) {
  FInputFilters.append(filter);
  ApplyInputFilters();
}

QWidget* TQtWebBrowser::InputWidget() const { return FView->focusProxy() ? FView->focusProxy() : FView; }

// The engine makes the widget that takes the page's input after the view, and
// again when its renderer restarts: filters follow it.
bool TQtWebBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FView && (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished))
    ApplyInputFilters();
  // The view tells its page it is visible when it handles this event itself;
  // the page resumes (or reloads) before that, so nothing frozen is drawn.
  if (watched == FView && event->type() == QEvent::Show) SetLifecycle(TPageLifecycle::Active);
  return TWebBrowser::eventFilter(watched, event);
}

void TQtWebBrowser::ApplyInputFilters() {
  QWidget* target = InputWidget();
  if (FFilteredWidget && FFilteredWidget != target)
    for (const QPointer<QObject>& filter : FInputFilters)
      if (filter) FFilteredWidget->removeEventFilter(filter);
  FFilteredWidget = target;
  for (const QPointer<QObject>& filter : FInputFilters)
    if (filter) target->installEventFilter(filter);
}
