#include "browsing/engine/qtwebengine/request_interceptor.h"

#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

#include "browsing/engine/empty_image.h"
#include "browsing/engine/page_request.h"
#include "browsing/engine/qtwebengine/engine_guard.h"

namespace {
TResourceKind KindOf(QWebEngineUrlRequestInfo::ResourceType type) {
  switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
      return TResourceKind::Document;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
      return TResourceKind::SubDocument;
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
      return TResourceKind::Image;
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
      return TResourceKind::Media;
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
      return TResourceKind::Script;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
      return TResourceKind::Stylesheet;
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
      return TResourceKind::Font;
    case QWebEngineUrlRequestInfo::ResourceTypeXhr:
      return TResourceKind::Xhr;
    default:
      return TResourceKind::Other;
  }
}

TPageRequest PlainRequest(const QWebEngineUrlRequestInfo& info) {
  return {info.requestUrl(), info.requestUrl().toString(QUrl::FullyEncoded), info.firstPartyUrl(),
          KindOf(info.resourceType())};
}

// Qt WebEngine 6 calls it on the UI thread for every request.
class TRequestInterceptor : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    // The tabs' icons come through our fetcher, whose cache keeps them
    // between runs; the engine's own fetch of the same icon would only ask
    // the server a second time.
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeFavicon) {
      info.block(true);
      return;
    }
    const TRequestVerdict verdict =
        GuardedAnswer(TRequestVerdict::Allow, [&] { return TRequestFilters::Verdict(PlainRequest(info)); });
    if (verdict == TRequestVerdict::Refuse) info.block(true);
    if (verdict == TRequestVerdict::EmptyImage) info.redirect(EmptyImageUrl());
  }
};
}  // namespace

void InstallRequestInterceptor(QWebEngineProfile* profile) {
  profile->setUrlRequestInterceptor(new TRequestInterceptor(profile));
}
