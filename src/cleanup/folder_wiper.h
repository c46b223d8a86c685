#pragma once

#include <sys/stat.h>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "cleanup/open_files.h"
#include "cleanup/wiper_thread.h"

class TOverwriter;

// What one wiper wipes in one folder: every file below it (Names empty; its
// subfolders are removed once emptied), or only the files of those names
// directly in it. What names the folder in messages.
struct TWipeTarget {
  QString Folder;
  QStringList Names;
  QString What;
};

// Overwrites, scrambles the names of and deletes files. The walk never
// leaves its root: it does not follow symbolic links (a link is removed, its
// target stays), it does not enter another file system, and it wipes only
// regular files, opened without following links. A root that may not be
// wiped (see WipeRootRefusal) is refused with a message. Files a running
// program holds open (the engine's databases) are left to their holder.
class TQRFolderWiperThread : public TQRWiperThread {
  Q_OBJECT

 public:
  explicit TQRFolderWiperThread(const QString& root);
  explicit TQRFolderWiperThread(QList<TWipeTarget> targets);
  ~TQRFolderWiperThread() override;

 protected:
  void Process() override;

  // The file system operations on one entry of an open folder; a test
  // makes them fail.
  virtual int OpenForOverwrite(int folder, const QByteArray& name);
  virtual bool RemoveFile(int folder, const QByteArray& name);

 private:
  void WalkTarget(const TWipeTarget& target);
  void WalkFolder(int folder, const QString& path, dev_t device);
  void ProcessEntry(int folder, const QString& path, const QByteArray& name, dev_t device, bool recurse);
  void ProcessFile(int folder, const QString& path, const QByteArray& name, const struct stat& info);
  void ProcessLink(int folder, const QString& path, const QByteArray& name);
  bool Overwrite(int folder, const QByteArray& name, const struct stat& info);
  QByteArray Scramble(int folder, const QByteArray& name);

  QList<TWipeTarget> FTargets;
  std::unique_ptr<TOverwriter> FOverwriter;
  QSet<TFileId> FHeldOpen;
};

// The shell folder of that name ("Cache", "History"), looked up in the
// registry's shell folders when the step is made.
class TQRShellFolderWiperThread : public TQRFolderWiperThread {
  Q_OBJECT

 public:
  explicit TQRShellFolderWiperThread(const QString& shellFolderName);
};

// One file, when it exists, with the good copies kept beside it (which would
// otherwise bring its content back) and the files of its folder named in
// companions, which hold more of the same (the titles beside a tab list).
class TQRFileWiperThread : public TQRFolderWiperThread {
  Q_OBJECT

 public:
  explicit TQRFileWiperThread(const QString& path, const QStringList& companions = {});
};
