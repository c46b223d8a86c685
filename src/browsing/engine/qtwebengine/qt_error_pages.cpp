#include "browsing/engine/qtwebengine/qt_error_pages.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <utility>

#include "browsing/engine/error_pages.h"
#include "browsing/engine/qtwebengine/engine_guard.h"

namespace {
// Answers an address of ours with its page; any other address of the scheme,
// or a page that cannot be made, fails as not found.
class TErrorPageSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    const QString html = GuardedAnswer(QString(), [&] { return ErrorPages().Html(job->requestUrl()); });
    if (html.isEmpty()) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(html.toUtf8());
    job->reply("text/html;charset=utf-8", buffer);
  }
};
}  // namespace

// A local scheme: pages of the web may neither navigate to it nor load from it.
// The engine takes schemes only before it starts, and each once.
void RegisterErrorPageScheme() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  QWebEngineUrlScheme scheme(kErrorPageScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::LocalScheme);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void InstallErrorPageScheme(QWebEngineProfile* profile) {
  profile->installUrlSchemeHandler(kErrorPageScheme, new TErrorPageSchemeHandler(profile));
}
