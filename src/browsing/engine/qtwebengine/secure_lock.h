#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>
#include <functional>

// The secure-lock level of a page: 6 when the page came over https and so
// did every request of its load since, 1 when an https page loaded something
// over an insecure scheme, 0 for a page that did not come over https. Data,
// blob and the engine's own schemes carry nothing from the network and do not
// count. (The engine refuses certificates it cannot verify, so a page that
// loaded over https has an accepted certificate.)
class TSecureLockTracker {
 public:
  void StartLoad() { FInsecureSeen = false; }
  void NoteRequest(const QUrl& url);
  int Level(const QUrl& pageUrl) const;

 private:
  bool FInsecureSeen = false;
};

// Sees every request of one page, on the UI thread, and hands its address on.
class TRequestObserver : public QWebEngineUrlRequestInterceptor {
 public:
  TRequestObserver(std::function<void(const QUrl&)> onRequest, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent), FOnRequest(std::move(onRequest)) {}
  void interceptRequest(QWebEngineUrlRequestInfo& info) override { FOnRequest(info.requestUrl()); }

 private:
  std::function<void(const QUrl&)> FOnRequest;
};
