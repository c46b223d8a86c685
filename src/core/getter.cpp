#include "core/getter.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>
#include <utility>

#include "platform/folders.h"

namespace {
// A server that stops answering must not hold a getter forever.
constexpr int kTransferTimeoutMs = 30000;

QNetworkRequest RequestFor(const QUrl& url, bool useCache) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       useCache ? QNetworkRequest::PreferCache : QNetworkRequest::PreferNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(kTransferTimeoutMs);
  return request;
}

bool IsFetchable(const QUrl& url) {
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QNetworkAccessManager*& NetworkSlot() {
  static QNetworkAccessManager* network = nullptr;
  return network;
}

void EndFetcherNetwork() { delete std::exchange(NetworkSlot(), nullptr); }
}  // namespace

// The network runs an HTTP thread of its own, started with the first
// request, and waits for it as it is deleted. That has to happen while the
// application is whole: as the application's child the network would go
// only after the application had cleared its instance and closed its event
// dispatcher, while the thread could still be delivering events that need
// them. The application calls its post routines first thing as it is
// destroyed.
QNetworkAccessManager& FetcherNetwork() {
  QNetworkAccessManager*& network = NetworkSlot();
  if (!network) {
    network = new QNetworkAccessManager;
    auto* cache = new QNetworkDiskCache(network);
    cache->setCacheDirectory(CacheFolder() + QStringLiteral("/Fetcher"));
    network->setCache(cache);
    qAddPostRoutine(&EndFetcherNetwork);
  }
  return *network;
}

std::optional<QByteArray> CacheFileOf(const QString& address) {
  const QUrl url(address);
  if (!IsFetchable(url)) return std::nullopt;
  QAbstractNetworkCache& cache = *FetcherNetwork().cache();
  // The cache keeps error answers too; only a found file counts.
  if (cache.metaData(url).attributes().value(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
    return std::nullopt;
  const std::unique_ptr<QIODevice> data(cache.data(url));
  if (!data) return std::nullopt;
  return data->readAll();
}

TGetter::~TGetter() { Abandon(); }

void TGetter::Start(const QString& address, bool useCache) {
  Abandon();
  FURL = address;
  FData.clear();
  FSucceeded = false;
  const QUrl url(address);
  if (!IsFetchable(url)) {
    // Answered from the event loop, as a download would be.
    QMetaObject::invokeMethod(this, &TGetter::OnDone, Qt::QueuedConnection);
    return;
  }
  FReply = FetcherNetwork().get(RequestFor(url, useCache));
  connect(FReply, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
    if (received > kMaxBytes) FReply->abort();
  });
  connect(FReply, &QNetworkReply::finished, this, &TGetter::Finish);
}

void TGetter::Finish() {
  QNetworkReply* reply = FReply;
  FReply = nullptr;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  FSucceeded = reply->error() == QNetworkReply::NoError && status == 200;
  if (FSucceeded) FData = reply->readAll();
  reply->deleteLater();
  Q_EMIT OnDone();
}

void TGetter::Abandon() {
  if (!FReply) return;
  QNetworkReply* reply = FReply;
  FReply = nullptr;
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
}
