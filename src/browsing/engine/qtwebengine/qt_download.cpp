#include "browsing/engine/qtwebengine/qt_download.h"

#include <QDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include "browsing/engine/qtwebengine/engine_guard.h"

TQtDownload::TQtDownload(QWebEngineDownloadRequest* request)
    : TDownload(request->suggestedFileName(), request->url().toString(), request->mimeType(), request->totalBytes()),
      FRequest(request) {}

TQtDownload::~TQtDownload() { Cancel(); }

void TQtDownload::StartTransfer(const QString& folder, const QString& fileName) {
  FRequest->setDownloadDirectory(folder);
  FRequest->setDownloadFileName(fileName);
  GuardedConnect(FRequest, &QWebEngineDownloadRequest::receivedBytesChanged, this,
                 [this] { ReportProgress(FRequest->receivedBytes(), FRequest->totalBytes()); });
  GuardedConnect(FRequest, &QWebEngineDownloadRequest::totalBytesChanged, this,
                 [this] { ReportProgress(FRequest->receivedBytes(), FRequest->totalBytes()); });
  GuardedConnect(FRequest, &QWebEngineDownloadRequest::stateChanged, this, [this] { OnStateChanged(); });
  // The profile keeps every request it made; a finished one is of no more use.
  connect(FRequest, &QWebEngineDownloadRequest::isFinishedChanged, FRequest, &QObject::deleteLater);
  FRequest->accept();
}

void TQtDownload::AbortTransfer() {
  if (FRequest) FRequest->cancel();
}

void TQtDownload::OnStateChanged() {
  switch (FRequest->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted:
      ReportProgress(FRequest->receivedBytes(), FRequest->totalBytes());
      ReportCompleted(WrittenPath());
      break;
    case QWebEngineDownloadRequest::DownloadCancelled:
      ReportCancelled(WrittenPath());
      break;
    case QWebEngineDownloadRequest::DownloadInterrupted:
      // Even an interruption the engine could resume ends here: a failed
      // download leaves nothing behind.
      ReportFailed(FRequest->interruptReasonString(), WrittenPath());
      FRequest->cancel();
      break;
    default:
      break;
  }
}

QString TQtDownload::WrittenPath() const {
  return QDir(FRequest->downloadDirectory()).filePath(FRequest->downloadFileName());
}

void ConnectDownloads(QWebEngineProfile* profile) {
  GuardedConnect(profile, &QWebEngineProfile::downloadRequested, profile, [](QWebEngineDownloadRequest* request) {
    if (request->isSavePageDownload()) return;
    EngineDownloads().Announce(new TQtDownload(request));
  });
}
