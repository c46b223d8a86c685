#pragma once

#include <QList>
#include <QObject>
#include <QString>

enum class TDownloadState { Requested, InProgress, Completed, Cancelled, Failed };

// How a finished download treats a file that already has its name.
enum class TExistingFile {
  Keep,     // the download takes the next free "name (n).ext"
  Replace,  // the user chose to replace it
};

// One file a page hands to the browser. It is announced by EngineDownloads()
// while still a request: a receiver of the announcement accepts it with a
// target path, or nobody does and it is refused.
//
// The data is written to "<target>.part" beside the target and takes the
// target's name only once complete; a cancelled or failed download leaves no
// partial file behind. The transfer belongs to no page: it goes on when the
// control that started it is destroyed.
class TDownload : public QObject {
  Q_OBJECT

 public:
  ~TDownload() override;

  // The server's name for the file, reduced to a safe base name.
  const QString& FileName() const { return FFileName; }
  const QString& SourceUrl() const { return FSourceUrl; }
  const QString& MimeType() const { return FMimeType; }
  qint64 ReceivedBytes() const { return FReceivedBytes; }
  // -1 while the size is unknown.
  qint64 TotalBytes() const { return FTotalBytes; }
  TDownloadState State() const { return FState; }
  bool IsFinished() const;
  // The chosen target; once completed, the file the data was saved as.
  const QString& TargetPath() const { return FTargetPath; }
  const QString& ErrorText() const { return FErrorText; }

  // Starts the transfer to targetPath. Only while the download is announced;
  // later calls, and calls after the first, change nothing. Throws EFileError
  // when the target's folder cannot be made.
  void Accept(const QString& targetPath, TExistingFile existing = TExistingFile::Keep);
  // Stops the transfer (or refuses the request) and removes the partial file.
  void Cancel();

 Q_SIGNALS:
  void Progress();
  // Completed: TargetPath() names the saved file.
  void Finished();
  void Failed(const QString& reason);
  void Cancelled();

 protected:
  // totalBytes: the size announced by the server, -1 when unknown.
  TDownload(const QString& suggestedName, const QString& sourceUrl, const QString& mimeType, qint64 totalBytes);

  // The engine's side: write the data to folder/fileName, or stop writing.
  virtual void StartTransfer(const QString& folder, const QString& fileName) = 0;
  virtual void AbortTransfer() = 0;

  // What the engine reports. writtenPath is the file it wrote to.
  void ReportProgress(qint64 received, qint64 total);
  void ReportCompleted(const QString& writtenPath);
  void ReportFailed(const QString& reason, const QString& writtenPath);
  void ReportCancelled(const QString& writtenPath);

 private:
  friend class TEngineDownloads;

  void MoveToTarget(const QString& writtenPath);
  void RemovePartial(const QString& writtenPath);

  QString FFileName;
  QString FSourceUrl;
  QString FMimeType;
  QString FTargetPath;
  QString FPartialPath;
  QString FErrorText;
  qint64 FReceivedBytes = 0;
  qint64 FTotalBytes = -1;
  TDownloadState FState = TDownloadState::Requested;
  TExistingFile FExisting = TExistingFile::Keep;
  bool FAnnouncing = false;
};

// The process's downloads. The engine announces each request here; the
// application's download windows (and tests) listen.
class TEngineDownloads : public QObject {
  Q_OBJECT

 public:
  // Takes the download, raises DownloadRequested and refuses the request
  // when no receiver accepted it (the download is then deleted later).
  // Accepted downloads stay here until their receiver deletes them.
  void Announce(TDownload* download);
  QList<TDownload*> Downloads() const;

 Q_SIGNALS:
  // Delivered directly: a receiver calls Accept before it returns (it may
  // ask the user first).
  void DownloadRequested(TDownload* download);
};

TEngineDownloads& EngineDownloads();
