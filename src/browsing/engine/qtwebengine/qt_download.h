#pragma once

#include <QPointer>

#include "browsing/engine/download.h"

class QWebEngineDownloadRequest;
class QWebEngineProfile;

// A download of the engine. The engine's request belongs to the profile, not
// to the page, so closing the page leaves the transfer running.
class TQtDownload : public TDownload {
  Q_OBJECT

 public:
  explicit TQtDownload(QWebEngineDownloadRequest* request);
  ~TQtDownload() override;

 protected:
  void StartTransfer(const QString& folder, const QString& fileName) override;
  void AbortTransfer() override;

 private:
  void OnStateChanged();
  QString WrittenPath() const;

  QPointer<QWebEngineDownloadRequest> FRequest;
  bool FStarted = false;
};

// Announces the profile's download requests through EngineDownloads().
// Saving a page through the document's Save As command is no such request
// and is left to the engine.
void ConnectDownloads(QWebEngineProfile* profile);
