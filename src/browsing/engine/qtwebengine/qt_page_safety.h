#pragma once

#include <QObject>
#include <QUrl>
#include <optional>

#include <QWebEngineCertificateError>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>

class TQtWebBrowser;

// What a page asks of the browser beyond navigation: certificate errors and
// a crashed render process show our error pages, feature permissions go to
// the program's listeners (and the run's memory of answers), page full
// screen is accepted and left with Esc.
class TQtPageSafety : public QObject {
  Q_OBJECT

 public:
  TQtPageSafety(TQtWebBrowser& browser, QWebEnginePage& page);

  // A main-frame navigation to a button of our error page: runs it and
  // answers true (the navigation itself is dropped). A page that is not our
  // error page cannot press its buttons. Reloading our error page loads the
  // address that failed.
  bool HandleErrorPageAction(const QUrl& url, QWebEnginePage::NavigationType type);
  // The top frame goes to url (its host allowed it): certificate errors of
  // its server are the page's own.
  void NoteTopRequest(const QUrl& url) { FTopRequest = url; }
  bool PageFullScreen() const { return FPageFullScreen; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnCertificateError(const QWebEngineCertificateError& error);
  bool IsTopNavigation(const QUrl& url) const;
  void ShowCertificateErrorPage(QWebEngineCertificateError error);
  void OnRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status);
  void OnFeaturePermissionRequested(const QUrl& origin, QWebEnginePage::Feature feature);
  void OnFullScreenRequested(QWebEngineFullScreenRequest request);

  TQtWebBrowser& FBrowser;
  QWebEnginePage& FPage;
  QUrl FTopRequest;
  bool FPageFullScreen = false;
};
