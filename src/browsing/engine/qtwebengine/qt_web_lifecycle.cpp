// The page lifecycle of the Qt WebEngine control: freezing and discarding
// a page that is not shown, and what the page does that forbids it.
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include "browsing/engine/qtwebengine/engine_guard.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"

namespace {
QWebEnginePage::LifecycleState EngineState(TPageLifecycle state) {
  switch (state) {
    case TPageLifecycle::Frozen:
      return QWebEnginePage::LifecycleState::Frozen;
    case TPageLifecycle::Discarded:
      return QWebEnginePage::LifecycleState::Discarded;
    case TPageLifecycle::Active:
      break;
  }
  return QWebEnginePage::LifecycleState::Active;
}

TPageLifecycle OurState(QWebEnginePage::LifecycleState state) {
  switch (state) {
    case QWebEnginePage::LifecycleState::Frozen:
      return TPageLifecycle::Frozen;
    case QWebEnginePage::LifecycleState::Discarded:
      return TPageLifecycle::Discarded;
    case QWebEnginePage::LifecycleState::Active:
      break;
  }
  return TPageLifecycle::Active;
}
}  // namespace

TPageLifecycle TQtWebBrowser::Lifecycle() const { return OurState(FPage->lifecycleState()); }

// The engine refuses, with a warning, what it does not allow: a visible page
// only runs, and a discarded one can only be brought back.
void TQtWebBrowser::SetLifecycle(TPageLifecycle state) {
  const TPageLifecycle current = Lifecycle();
  if (state == current) return;
  if (state != TPageLifecycle::Active && FPage->isVisible()) return;
  if (state == TPageLifecycle::Frozen && current == TPageLifecycle::Discarded) return;
  FPage->setLifecycleState(EngineState(state));
}

TPageActivity TQtWebBrowser::Activity() const {
  TPageActivity activity;
  activity.Audible = FPage->recentlyAudible();
  activity.Downloading = std::any_of(FDownloads.begin(), FDownloads.end(), [](const auto& download) {
    return download && !download->isFinished();
  });
  activity.DialogOpen = FPage->Dialogs().DialogOpen();
  activity.LowestSafe = OurState(FPage->recommendedState());
  return activity;
}

// The profile announces every download; this page keeps those it started.
void TQtWebBrowser::WatchDownloads() {
  GuardedConnect(FPage->profile(), &QWebEngineProfile::downloadRequested, this,
                 [this](QWebEngineDownloadRequest* request) {
                   FDownloads.removeIf([](const auto& download) { return !download || download->isFinished(); });
                   if (request->page() == FPage) FDownloads.append(request);
                 });
}
