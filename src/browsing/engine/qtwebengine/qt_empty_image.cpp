#include "browsing/engine/qtwebengine/qt_empty_image.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <utility>

#include "browsing/engine/empty_image.h"

namespace {
class TEmptyImageSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    auto* buffer = new QBuffer(job);
    buffer->setData(EmptyImageGif());
    job->reply("image/gif", buffer);
  }
};
}  // namespace

// Pages of every origin are redirected here, so the scheme must be one they
// may load from: secure (no mixed-content warning on https pages) and open
// to cross-origin requests (a blocked script or XHR gets an answer, not a
// CORS error). It serves one fixed image and reads nothing from its address.
void RegisterEmptyImageScheme() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  QWebEngineUrlScheme scheme(kEmptyImageScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled |
                  QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void InstallEmptyImageScheme(QWebEngineProfile* profile) {
  profile->installUrlSchemeHandler(kEmptyImageScheme, new TEmptyImageSchemeHandler(profile));
}
