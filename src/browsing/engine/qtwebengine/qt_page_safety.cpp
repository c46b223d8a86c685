#include "browsing/engine/qtwebengine/qt_page_safety.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineSettings>
#include <utility>

#include "browsing/engine/error_pages.h"
#include "browsing/engine/page_dialogs.h"
#include "browsing/engine/qtwebengine/engine_guard.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "util/url_strings.h"

namespace {
// The features we know how to ask about; none for a feature a newer engine
// adds.
std::optional<TPageFeature> FeatureOf(QWebEnginePage::Feature feature) {
  switch (feature) {
    case QWebEnginePage::Notifications:
      return TPageFeature::Notifications;
    case QWebEnginePage::Geolocation:
      return TPageFeature::Geolocation;
    case QWebEnginePage::MediaAudioCapture:
      return TPageFeature::Microphone;
    case QWebEnginePage::MediaVideoCapture:
      return TPageFeature::Camera;
    case QWebEnginePage::MediaAudioVideoCapture:
      return TPageFeature::CameraAndMicrophone;
    case QWebEnginePage::MouseLock:
      return TPageFeature::MouseLock;
    case QWebEnginePage::DesktopVideoCapture:
      return TPageFeature::ScreenVideo;
    case QWebEnginePage::DesktopAudioVideoCapture:
      return TPageFeature::ScreenAudioVideo;
  }
  return std::nullopt;
}

bool SameServer(const QUrl& a, const QUrl& b) {
  return a.scheme() == b.scheme() && a.host() == b.host() && a.port(443) == b.port(443);
}
}  // namespace

TQtPageSafety::TQtPageSafety(TQtWebBrowser& browser, QWebEnginePage& page)
    : QObject(&browser), FBrowser(browser), FPage(page) {
  GuardedConnect(&page, &QWebEnginePage::certificateError, this,
                 [this](const QWebEngineCertificateError& error) { OnCertificateError(error); });
  GuardedConnect(&page, &QWebEnginePage::renderProcessTerminated, this,
                 [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                   OnRenderProcessTerminated(status);
                 });
  GuardedConnect(&page, &QWebEnginePage::featurePermissionRequested, this,
                 [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                   OnFeaturePermissionRequested(origin, feature);
                 });
  GuardedConnect(&page, &QWebEnginePage::fullScreenRequested, this,
                 [this](QWebEngineFullScreenRequest request) { OnFullScreenRequested(std::move(request)); });
  browser.InstallInputFilter(this);
  // Without it the engine refuses every page's full-screen request itself.
  page.settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
}

// Certificate errors.

bool TQtPageSafety::IsTopNavigation(const QUrl& url) const { return SameServer(url, FTopRequest); }

void TQtPageSafety::OnCertificateError(const QWebEngineCertificateError& error) {
  QWebEngineCertificateError answer = error;
  if (!IsTopNavigation(error.url())) {
    answer.rejectCertificate();
    return;
  }
  if (error.isOverridable() && ErrorPages().CertificateAllowed(error.url(), error.type())) {
    answer.acceptCertificate();
    return;
  }
  answer.defer();
  // The engine is inside its navigation now: our page replaces it a moment
  // later, and only then is the certificate refused, so the engine's own
  // error page never shows.
  QTimer::singleShot(0, this, Guarded([this, answer] { ShowCertificateErrorPage(answer); }));
}

void TQtPageSafety::ShowCertificateErrorPage(QWebEngineCertificateError error) {
  TErrorPage page;
  page.Kind = TErrorPage::TKind::Certificate;
  page.Address = error.url().toString();
  page.Reason = error.description();
  page.Overridable = error.isOverridable();
  page.CertificateError = error.type();
  FPage.load(ErrorPages().Add(page));
  error.rejectCertificate();
}

bool TQtPageSafety::HandleErrorPageAction(const QUrl& url, QWebEnginePage::NavigationType type) {
  if (!TErrorPages::IsErrorPageAddress(url)) return false;
  const std::optional<TErrorPage> page = ErrorPages().Find(url);
  if (page && type == QWebEnginePage::NavigationTypeReload) {
    FPage.load(QUrl(page->Address));
    return true;
  }
  if (!TErrorPages::IsErrorPageAddress(FPage.url())) return !page;
  const std::optional<TErrorPageAction> action = ErrorPages().Action(url);
  if (!action) return !page;
  switch (action->Kind) {
    case TErrorPageAction::TKind::Back:
      if (FPage.history()->canGoBack())
        FPage.triggerAction(QWebEnginePage::Back);
      else
        FBrowser.Navigate(kBlankAddress);
      break;
    case TErrorPageAction::TKind::Continue:
      ErrorPages().AllowCertificate(QUrl(action->Page.Address), action->Page.CertificateError);
      FPage.load(QUrl(action->Page.Address));
      break;
    case TErrorPageAction::TKind::Reload:
      FPage.load(QUrl(action->Page.Address));
      break;
  }
  return true;
}

// A render process that ended.

void TQtPageSafety::OnRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status) {
  if (status == QWebEnginePage::NormalTerminationStatus) return;
  // The page that was full screen is gone: the window comes back.
  if (std::exchange(FPageFullScreen, false)) Q_EMIT FBrowser.PageFullScreenRequested(false);
  const std::optional<TErrorPage> shown = ErrorPages().Find(FPage.url());
  TErrorPage page;
  page.Kind = TErrorPage::TKind::Crashed;
  page.Address = shown ? shown->Address : FPage.url().toString();
  // The engine starts a new render process for the next load, which may not
  // begin inside its report of the old one's end.
  QTimer::singleShot(0, this, Guarded([this, page] { FPage.load(ErrorPages().Add(page)); }));
}

// Feature permissions.

// A feature we cannot name to the user is denied without asking.
void TQtPageSafety::OnFeaturePermissionRequested(const QUrl& origin, QWebEnginePage::Feature feature) {
  const std::optional<TPageFeature> known = FeatureOf(feature);
  if (!known) {
    FPage.setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
    return;
  }
  QPointer<QWebEnginePage> target(&FPage);
  QString site = PageSite(origin);
  if (site.isEmpty()) site = origin.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
  FBrowser.RequestPermission(site, *known, Guarded([target, origin, feature](bool allowed) {
    if (!target) return;
    target->setFeaturePermission(origin, feature,
                                 allowed ? QWebEnginePage::PermissionGrantedByUser : QWebEnginePage::PermissionDeniedByUser);
  }));
}

// Page full screen.

void TQtPageSafety::OnFullScreenRequested(QWebEngineFullScreenRequest request) {
  request.accept();
  FPageFullScreen = request.toggleOn();
  Q_EMIT FBrowser.PageFullScreenRequested(FPageFullScreen);
}

// While the page is full screen, Esc is its own: no shortcut takes it first.
bool TQtPageSafety::eventFilter(QObject* watched, QEvent* event) {
  const bool esc = (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  if (!FPageFullScreen || !esc) return QObject::eventFilter(watched, event);
  event->accept();
  if (event->type() == QEvent::KeyPress) FBrowser.ExitPageFullScreen();
  return true;
}

void TQtWebBrowser::ExitPageFullScreen() { FPage->triggerAction(QWebEnginePage::ExitFullScreen); }
