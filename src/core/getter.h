#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// A background download of one address (the tabs' icons, the version
// check). The download is asynchronous on the UI thread and passes through
// the fetcher's disk cache in the cache folder, so what an earlier run
// fetched is found again without the network. OnDone is raised once per
// Start, on the UI thread; a getter destroyed first raises nothing.
class TGetter : public QObject {
  Q_OBJECT

 public:
  // The largest answer taken; a longer one fails.
  static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

  using QObject::QObject;
  ~TGetter() override;

  // Starts the download of address, abandoning one still running. With
  // useCache, an answer in the disk cache is taken without asking the server.
  void Start(const QString& address, bool useCache);

  const QString& URL() const { return FURL; }
  // The body of a successful answer (status 200); empty on failure.
  const QByteArray& Data() const { return FData; }
  bool Succeeded() const { return FSucceeded; }

 Q_SIGNALS:
  void OnDone();

 private:
  void Finish();
  void Abandon();

  QString FURL;
  QByteArray FData;
  bool FSucceeded = false;
  QPointer<QNetworkReply> FReply;
};

// The fetcher's network access: one per application, its disk cache in
// CacheFolder()/Fetcher. It is deleted, its downloads with it, as the
// application's destruction begins.
QNetworkAccessManager& FetcherNetwork();

// The body the disk cache holds for the address, left there by an earlier
// download of this run or of an earlier one; nullopt when it holds none.
std::optional<QByteArray> CacheFileOf(const QString& address);
