#include "support/loopback_only.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>

namespace {
// Port 9 (discard) on the loopback: nothing listens there in tests.
constexpr quint16 kClosedPort = 9;

bool IsLoopback(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

class TLoopbackOnlyFactory : public QNetworkProxyFactory {
 public:
  // An empty query is the application's default, which Qt WebEngine reads at
  // start: it stays direct, so the engine reaches the test server.
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    const QString host = query.peerHostName();
    if (host.isEmpty() || IsLoopback(host)) return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), kClosedPort)};
  }
};
}  // namespace

void KeepNetworkOnLoopback() { QNetworkProxyFactory::setApplicationProxyFactory(new TLoopbackOnlyFactory); }
