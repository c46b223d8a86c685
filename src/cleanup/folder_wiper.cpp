#include "cleanup/folder_wiper.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "cleanup/file_overwrite.h"
#include "cleanup/scramble.h"
#include "cleanup/wipe_root.h"
#include "platform/good_copies.h"
#include "platform/shell_folders.h"

namespace {
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A file of this name is an engine index that the engine expects to find
// whole: it gets a closing pass of zeros and one appended byte.
bool IsFinalFile(const QByteArray& name) { return name == "index.dat"; }

struct TEntry {
  QByteArray Name;
  unsigned char Type;
};

// The entries of a folder, read whole before any is renamed or deleted.
QList<TEntry> ReadEntries(int folder) {
  QList<TEntry> entries;
  const int listing = dup(folder);
  DIR* stream = listing >= 0 ? fdopendir(listing) : nullptr;
  if (!stream) {
    if (listing >= 0) close(listing);
    return entries;
  }
  while (const dirent* entry = readdir(stream)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") entries.append({name, entry->d_type});
  }
  closedir(stream);
  return entries;
}

bool RenameNoReplace(int folder, const QByteArray& from, const QByteArray& to) {
  return renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0;
}

// A folder that holds only named files may be missing: then so are they.
QString Refusal(const TWipeTarget& target) {
  if (!target.Names.isEmpty() && !target.Folder.isEmpty() && !QFileInfo::exists(target.Folder)) return {};
  return WipeRootRefusal(target.Folder, target.What);
}

QString Joined(const QString& path, const QByteArray& name) { return path + u'/' + QFile::decodeName(name); }

QList<TWipeTarget> ShellFolderTarget(const QString& shellFolderName) {
  return {{ShellFolder(shellFolderName), {}, shellFolderName}};
}

QList<TWipeTarget> FileTarget(const QString& path, const QStringList& companions) {
  const QFileInfo file(path);
  QStringList names = QStringList{file.fileName()} + companions;
  for (int number = 1; number <= kGoodCopyCount; ++number) names.append(QFileInfo(GoodCopyPath(path, number)).fileName());
  return {{file.absolutePath(), names, file.fileName()}};
}
}  // namespace

TQRFolderWiperThread::TQRFolderWiperThread(const QString& root) : TQRFolderWiperThread(QList<TWipeTarget>{{root, {}, root}}) {}

TQRFolderWiperThread::TQRFolderWiperThread(QList<TWipeTarget> targets)
    : TQRWiperThread(targets.isEmpty() ? QString() : targets.first().Folder) {
  // Checked here, on the thread that makes the step; the walk opens each root
  // without following a link, so a root swapped for a link later is not
  // entered either.
  for (const TWipeTarget& target : targets) {
    const QString refusal = Refusal(target);
    if (refusal.isEmpty())
      FTargets.append(target);
    else
      AddRefusal(refusal);
  }
}

TQRFolderWiperThread::~TQRFolderWiperThread() = default;

void TQRFolderWiperThread::Process() {
  if (!FOverwriter) FOverwriter = std::make_unique<TOverwriter>(Method(), StopFlag());
  FHeldOpen = FilesHeldOpen();
  for (const TWipeTarget& target : std::as_const(FTargets)) WalkTarget(target);
}

void TQRFolderWiperThread::WalkTarget(const TWipeTarget& target) {
  const int root = open(QFile::encodeName(target.Folder).constData(), kFolderFlags);
  if (root < 0) return;
  struct stat info {};
  if (fstat(root, &info) == 0) {
    if (target.Names.isEmpty()) {
      WalkFolder(root, target.Folder, info.st_dev);
    } else {
      for (const QString& name : target.Names) ProcessEntry(root, target.Folder, QFile::encodeName(name), info.st_dev, false);
    }
  }
  close(root);
}

void TQRFolderWiperThread::WalkFolder(int folder, const QString& path, dev_t device) {
  if (Stopping()) return;
  for (const TEntry& entry : ReadEntries(folder)) {
    if (Stopping()) return;
    ProcessEntry(folder, path, entry.Name, device, true);
  }
  CountFolder();
}

void TQRFolderWiperThread::ProcessEntry(int folder, const QString& path, const QByteArray& name, dev_t device,
                                        bool recurse) {
  struct stat info {};
  if (fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (S_ISLNK(info.st_mode)) {
    ProcessLink(folder, path, name);
  } else if (S_ISREG(info.st_mode)) {
    ProcessFile(folder, path, name, info);
  } else if (S_ISDIR(info.st_mode) && recurse && info.st_dev == device) {
    const int child = openat(folder, name.constData(), kFolderFlags);
    if (child < 0) return;
    WalkFolder(child, Joined(path, name), device);
    close(child);
    // A folder that still holds something stays.
    if (!Counting()) unlinkat(folder, name.constData(), AT_REMOVEDIR);
  }
}

void TQRFolderWiperThread::ProcessFile(int folder, const QString& path, const QByteArray& name,
                                       const struct stat& info) {
  if (Stopping() || FHeldOpen.contains({info.st_dev, info.st_ino})) return;
  CountItem(info.st_size);
  if (Counting()) return;
  const QString fullName = Joined(path, name);
  const int attributes = static_cast<int>(info.st_mode);
  Q_EMIT OnItemStart(fullName, attributes);
  if (Overwrite(folder, name, info))
    Q_EMIT OnItemWiped(fullName, attributes);
  else
    Q_EMIT OnItemWipeFailed(fullName, attributes);
  const QByteArray current = Scramble(folder, name);
  if (RemoveFile(folder, current)) {
    Q_EMIT OnItemDeleted(fullName, attributes);
  } else {
    if (current != name) RenameNoReplace(folder, current, name);
    Q_EMIT OnItemDeleteFailed(fullName, attributes);
  }
  ReportProgress();
}

// A link is an item of its own: it goes, what it points to stays.
void TQRFolderWiperThread::ProcessLink(int folder, const QString& path, const QByteArray& name) {
  if (Stopping()) return;
  CountItem();
  if (Counting()) return;
  const QString fullName = Joined(path, name);
  Q_EMIT OnItemStart(fullName, 0);
  if (RemoveFile(folder, name))
    Q_EMIT OnItemDeleted(fullName, 0);
  else
    Q_EMIT OnItemDeleteFailed(fullName, 0);
  ReportProgress();
}

bool TQRFolderWiperThread::Overwrite(int folder, const QByteArray& name, const struct stat& info) {
  const int file = OpenForOverwrite(folder, name);
  if (file < 0) return false;
  struct stat opened {};
  // The entry must still be the regular file that was looked at.
  const bool same = fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_ino == info.st_ino &&
                    opened.st_dev == info.st_dev;
  const bool done = same && FOverwriter->Overwrite(file, opened.st_size, IsFinalFile(name));
  close(file);
  return done;
}

// The name the file is deleted under; its old one when the rename failed.
QByteArray TQRFolderWiperThread::Scramble(int folder, const QByteArray& name) {
  const QByteArray scrambled = QFile::encodeName(ScrambleName(QFile::decodeName(name)));
  if (scrambled == name || !RenameNoReplace(folder, name, scrambled)) return name;
  return scrambled;
}

int TQRFolderWiperThread::OpenForOverwrite(int folder, const QByteArray& name) {
  return openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

bool TQRFolderWiperThread::RemoveFile(int folder, const QByteArray& name) {
  return unlinkat(folder, name.constData(), 0) == 0;
}

TQRShellFolderWiperThread::TQRShellFolderWiperThread(const QString& shellFolderName)
    : TQRFolderWiperThread(ShellFolderTarget(shellFolderName)) {}

TQRFileWiperThread::TQRFileWiperThread(const QString& path, const QStringList& companions)
    : TQRFolderWiperThread(FileTarget(path, companions)) {}
