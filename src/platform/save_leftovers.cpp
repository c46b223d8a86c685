#include "platform/save_leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

namespace {

// Paths already swept in this process: a leftover comes only from a process
// that died, so one look per file and run is enough.
bool FirstSweepOf(const QString& path) {
  static QMutex mutex;
  static QSet<QString> swept;
  const QMutexLocker locker(&mutex);
  if (swept.contains(path)) return false;
  swept.insert(path);
  return true;
}

}  // namespace

void RemoveLeftOverSaves(const QString& path, qint64 olderThanMs) {
  const QFileInfo target(path);
  if (!FirstSweepOf(target.absoluteFilePath())) return;
  const QDir folder = target.absoluteDir();
  const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-olderThanMs);
  // Exactly the save's name: the file's own name in its own case, a dot and
  // six letters or digits, so that no other file beside it can match.
  const QRegularExpression temporary(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
  for (const QFileInfo& leftover : folder.entryInfoList(QDir::Files | QDir::Hidden))
    if (temporary.match(leftover.fileName()).hasMatch() && leftover.lastModified().toUTC() <= before)
      QFile::remove(leftover.absoluteFilePath());
}
