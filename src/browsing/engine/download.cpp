/*
 * Carries a download from its announcement to the saved file. A receiver of DownloadRequested
 * calls Accept or Claim, either of which has the engine write a partial file through
 * BeginTransfer; the engine's reports then drive FState. The data moves to its target once it is
 * both complete and accepted, whichever comes last. Completed, Cancelled and Failed are final:
 * reports that arrive later raise no signal and at most remove leftover files.
 */
#include "browsing/engine/download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <cerrno>
#include <cstdio>

#include "browsing/engine/download_names.h"
#include "platform/folders.h"
#include "util/errors.h"

namespace {
// A downloaded file is data, never a program: whatever the engine left, it
// carries no execute permission.
void MakeNotExecutable(const QString& path) {
  QFile::setPermissions(path, QFile::permissions(path) &
                                  ~(QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther));
}

// A file from the holding folder may lie on another file system than its
// target, where no rename reaches: it is copied then (QFile::rename does).
bool RenameReplacing(const QString& from, const QString& to) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
  // The existing file is removed only when the rename failed for crossing file systems; after
  // another error it stays. It has to go first, since QFile::rename does not replace.
  return errno == EXDEV && QFile::remove(to) && QFile::rename(from, to);
}

// QFile::rename never replaces an existing file, so a name taken between the
// look and the rename moves on to the next free one.
QString RenameToFreeName(const QString& from, const QString& target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString candidate = FreeFilePath(target);
    if (QFile::rename(from, candidate)) return candidate;
    // With the source gone no other name can help, so the loop ends early. The caller takes the
    // empty answer as a failure.
    if (!QFileInfo::exists(from)) break;
  }
  return {};
}
}  // namespace

TDownload::TDownload(const QString& suggestedName, const QString& sourceUrl, const QString& mimeType,
                     qint64 totalBytes)
    : FFileName(SafeFileName(suggestedName)),
      FSourceUrl(sourceUrl),
      FMimeType(mimeType),
      FTotalBytes(totalBytes > 0 ? totalBytes : -1) {}

TDownload::~TDownload() = default;

bool TDownload::IsFinished() const {
  return FState != TDownloadState::Requested && FState != TDownloadState::InProgress;
}

bool TDownload::Claim() {
  if (!FAnnouncing || FState != TDownloadState::Requested) return false;
  if (FClaimed) return true;
  const QString folder = HoldingDownloadsFolder();
  if (folder.isEmpty()) {
    FErrorText = QString("The folder %1 cannot be made.").arg(HoldingDownloadsPath());
    return false;
  }
  // Set before the transfer starts, so that a completion reported from within StartTransfer finds
  // a claimed request and keeps its data instead of removing it.
  FClaimed = true;
  BeginTransfer(FreePartialPath(QDir(folder).filePath(FFileName)));
  return true;
}

void TDownload::Accept(const QString& targetPath, TExistingFile existing) {
  if (!(FAnnouncing || FClaimed) || FState != TDownloadState::Requested || targetPath.isEmpty()) return;
  const QFileInfo target(targetPath);
  if (!QDir().mkpath(target.absolutePath()))
    throw EFileError(QString("The folder %1 cannot be made.").arg(target.absolutePath()));
  FTargetPath = target.absoluteFilePath();
  FExisting = existing;
  // Set before the transfer or the move begins, because ReportCompleted moves a file only in this
  // state. It also makes a second Accept return at the guard above.
  FState = TDownloadState::InProgress;
  // An unclaimed download starts writing beside its target. A claimed one is already being
  // written: if it is complete it moves now, otherwise ReportCompleted moves it later.
  if (!FClaimed) {
    BeginTransfer(FreePartialPath(FTargetPath));
  } else if (!FWrittenPath.isEmpty()) {
    MoveToTarget(FWrittenPath);
  }
}

void TDownload::BeginTransfer(const QString& partialPath) {
  FPartialPath = partialPath;
  const QFileInfo partial(partialPath);
  StartTransfer(partial.absolutePath(), partial.fileName());
}

void TDownload::Cancel() {
  if (IsFinished()) return;
  const bool running = FState == TDownloadState::InProgress;
  // The state changes before the engine is told, so a cancellation it reports during AbortTransfer
  // finds the download finished and raises no second signal.
  FState = TDownloadState::Cancelled;
  AbortTransfer();
  RemovePartial(FWrittenPath);
  if (running) Q_EMIT Cancelled();
}

void TDownload::ReportProgress(qint64 received, qint64 total) {
  if (IsFinished()) return;
  // A total of 0 or less means the engine does not know the size; the one known earlier is kept.
  const qint64 known = total > 0 ? total : FTotalBytes;
  if (received == FReceivedBytes && known == FTotalBytes) return;
  FReceivedBytes = received;
  FTotalBytes = known;
  Q_EMIT Progress();
}

void TDownload::ReportCompleted(const QString& writtenPath) {
  // FWrittenPath is filled even when the engine names no file, because Accept reads a non-empty
  // path as "the data is complete".
  if (FState == TDownloadState::Requested && FClaimed) {
    // All there before the answer: it moves when the answer comes.
    FWrittenPath = writtenPath.isEmpty() ? FPartialPath : writtenPath;
    Q_EMIT Progress();
    return;
  }
  if (FState != TDownloadState::InProgress) {
    RemovePartial(writtenPath);
    return;
  }
  MoveToTarget(writtenPath);
}

void TDownload::ReportFailed(const QString& reason, const QString& writtenPath) {
  RemovePartial(writtenPath);
  if (IsFinished()) return;
  FState = TDownloadState::Failed;
  FErrorText = reason;
  Q_EMIT Failed(reason);
}

void TDownload::ReportCancelled(const QString& writtenPath) {
  RemovePartial(writtenPath);
  if (IsFinished()) return;
  FState = TDownloadState::Cancelled;
  Q_EMIT Cancelled();
}

void TDownload::MoveToTarget(const QString& writtenPath) {
  const QString written = writtenPath.isEmpty() ? FPartialPath : writtenPath;
  MakeNotExecutable(written);
  // When replacing fails, the data still goes to a free name, such as "report (1).pdf", rather
  // than being lost. TargetPath() then names that file.
  const QString saved = FExisting == TExistingFile::Replace && RenameReplacing(written, FTargetPath)
                            ? FTargetPath
                            : RenameToFreeName(written, FTargetPath);
  if (saved.isEmpty()) {
    ReportFailed(QString("The download could not be saved as %1.").arg(FTargetPath), written);
    return;
  }
  FTargetPath = saved;
  FReceivedBytes = QFileInfo(saved).size();
  FTotalBytes = FReceivedBytes;
  FState = TDownloadState::Completed;
  Q_EMIT Finished();
}

void TDownload::RemovePartial(const QString& writtenPath) {
  // The engine may have written under another name than the one it was given, so both are removed.
  // The target path is spared, as a file there may be the user's own.
  for (const QString& path : {writtenPath, FPartialPath})
    if (!path.isEmpty() && path != FTargetPath) QFile::remove(path);
}

void TEngineDownloads::Announce(TDownload* download) {
  download->setParent(this);
  download->FAnnouncing = true;
  // A receiver may delete the download while the signal is being delivered; the guarded pointer
  // turns null then.
  const QPointer<TDownload> announced(download);
  Q_EMIT DownloadRequested(download);
  if (!announced) return;
  announced->FAnnouncing = false;
  // A partial path is set only by BeginTransfer, so it shows that Accept was called, even if the
  // transfer has already ended.
  if (announced->FClaimed || !announced->FPartialPath.isEmpty()) return;
  announced->Cancel();
  announced->deleteLater();
}

QList<TDownload*> TEngineDownloads::Downloads() const {
  return findChildren<TDownload*>(Qt::FindDirectChildrenOnly);
}

QString HoldingDownloadsPath() { return CacheFolder() + "/Unanswered"; }

QString HoldingDownloadsFolder() {
  const QString folder = HoldingDownloadsPath();
  if (!QDir().mkpath(folder)) return QString();
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

TEngineDownloads& EngineDownloads() {
  static auto* downloads = new TEngineDownloads;
  return *downloads;
}
