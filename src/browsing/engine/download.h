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
// target path at once, or claims it to answer later (after asking the user),
// or nobody does and it is refused.
//
// The data is written to "<target>.part" beside the target and takes the
// target's name only once complete. A claimed download cannot wait for its
// answer at the engine (which refuses a request not taken at once): its data
// arrives meanwhile in a partial file of a holding folder of ours, and moves
// to the target when the answer is given and the data is complete. A
// cancelled or failed download leaves no partial file behind. The transfer
// belongs to no page: it goes on when the control that started it is
// destroyed.
class TDownload : public QObject {
  Q_OBJECT

 public:
  ~TDownload() override;

  // The server's name for the file, reduced to a safe base name.
  const QString& FileName() const { return FFileName; }
  const QString& SourceUrl() const { return FSourceUrl; }
  const QString& MimeType() const { return FMimeType; }
  qint64 ReceivedBytes() const { return FReceivedBytes; }
  // -1 while the size is unknown; known sizes are reported as soon as the
  // engine learns them, also while the request waits for its answer.
  qint64 TotalBytes() const { return FTotalBytes; }
  TDownloadState State() const { return FState; }
  bool IsFinished() const;
  // The chosen target; once completed, the file the data was saved as.
  const QString& TargetPath() const { return FTargetPath; }
  const QString& ErrorText() const { return FErrorText; }

  // Takes the answer upon the caller: only while the download is announced.
  // The claimant answers with Accept or Cancel whenever it likes, and owns
  // the download from then on (it deletes it). The data starts to arrive at
  // once; the state stays Requested until the answer. Answers false when
  // the download cannot wait (ErrorText says why; it is then refused).
  bool Claim();
  // Starts the transfer to targetPath. Only while the download is announced,
  // or later once claimed; calls after the first change nothing. Throws
  // EFileError when the target's folder cannot be made.
  void Accept(const QString& targetPath, TExistingFile existing = TExistingFile::Keep);
  // Stops the transfer (or refuses the request) and removes the partial file.
  void Cancel();

 Q_SIGNALS:
  // The received or the total bytes changed.
  void Progress();
  // Completed: TargetPath() names the saved file.
  void Finished();
  void Failed(const QString& reason);
  // The transfer was cancelled, or the engine gave up a request that waited
  // for its answer; not raised when the request is refused by Cancel.
  void Cancelled();

 protected:
  // totalBytes: the size announced by the server, -1 when unknown.
  TDownload(const QString& suggestedName, const QString& sourceUrl, const QString& mimeType, qint64 totalBytes);

  // The engine's side: write the data to folder/fileName, or stop writing.
  virtual void StartTransfer(const QString& folder, const QString& fileName) = 0;
  virtual void AbortTransfer() = 0;

  // What the engine reports. writtenPath is the file it wrote to. Progress
  // counts while the request waits too (the engine may learn the size
  // then); the rest only once the transfer runs, except that a waiting
  // request may be cancelled by the engine.
  void ReportProgress(qint64 received, qint64 total);
  void ReportCompleted(const QString& writtenPath);
  void ReportFailed(const QString& reason, const QString& writtenPath);
  void ReportCancelled(const QString& writtenPath);

 private:
  friend class TEngineDownloads;

  void BeginTransfer(const QString& partialPath);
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
  QString FWrittenPath;  // what the engine reported complete while the answer was awaited
  bool FAnnouncing = false;
  bool FClaimed = false;
};

// Where claimed downloads gather their data until they are answered: a
// folder of the user's own under the cache folder. The path names it; the
// folder is made (and made private) by HoldingDownloadsFolder, which
// answers empty when it cannot be.
QString HoldingDownloadsPath();
QString HoldingDownloadsFolder();

// The process's downloads. The engine announces each request here; the
// application's download windows (and tests) listen.
class TEngineDownloads : public QObject {
  Q_OBJECT

 public:
  // Takes the download, raises DownloadRequested and refuses the request
  // when no receiver accepted or claimed it (the download is then deleted
  // later). The others stay here until their receiver deletes them.
  void Announce(TDownload* download);
  QList<TDownload*> Downloads() const;

 Q_SIGNALS:
  // Delivered directly: a receiver calls Accept or Claim before it returns,
  // and returns at once (a question to the user answers later).
  void DownloadRequested(TDownload* download);
};

TEngineDownloads& EngineDownloads();
