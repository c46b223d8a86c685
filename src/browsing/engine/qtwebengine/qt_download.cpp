#include "browsing/engine/qtwebengine/qt_download.h"

#include <QDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include "browsing/engine/qtwebengine/engine_guard.h"

// The size and the bytes received are passed on as soon as the engine has
// them, also while the user is still asked.
TQtDownload::TQtDownload(QWebEngineDownloadRequest* request)
    : TDownload(request->suggestedFileName(), request->url().toString(), request->mimeType(), request->totalBytes()),
      FRequest(request) {
  const auto report = [this] { ReportProgress(FRequest->receivedBytes(), FRequest->totalBytes()); };
  GuardedConnect(FRequest, &QWebEngineDownloadRequest::receivedBytesChanged, this, report);
  GuardedConnect(FRequest, &QWebEngineDownloadRequest::totalBytesChanged, this, report);
  GuardedConnect(FRequest, &QWebEngineDownloadRequest::stateChanged, this, [this] { OnStateChanged(); });
}

TQtDownload::~TQtDownload() { Cancel(); }

void TQtDownload::StartTransfer(const QString& folder, const QString& fileName) {
  FRequest->setDownloadDirectory(folder);
  FRequest->setDownloadFileName(fileName);
  FStarted = true;
  // The profile keeps every request it made; a finished one is of no more use.
  connect(FRequest, &QWebEngineDownloadRequest::isFinishedChanged, FRequest, &QObject::deleteLater);
  FRequest->accept();
}

void TQtDownload::AbortTransfer() {
  if (FRequest) FRequest->cancel();
}

// Until the transfer starts, the request's path is the engine's default,
// which may name a file of the user's: nothing of it is ours to remove.
void TQtDownload::OnStateChanged() {
  if (!FStarted) return;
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
