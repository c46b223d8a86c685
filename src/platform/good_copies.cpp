#include "platform/good_copies.h"

#include <QFile>
#include <QFileInfo>

#include "util/whole_file.h"

namespace {
QByteArray ReadWhole(const QString& path, bool& ok) {
  QFile file(path);
  ok = file.open(QIODevice::ReadOnly);
  const QByteArray bytes = ok ? file.readAll() : QByteArray();
  ok = ok && file.error() == QFileDevice::NoError;
  return bytes;
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  return SaveWholeFile(path, bytes);
}

// The stamp goes on the copy, not taken from the disk's clock, so that the
// minute is measured on the same clock that asks for the next copy.
void Stamp(const QString& path, const QDateTime& now) {
  QFile file(path);
  if (file.open(QIODevice::ReadWrite)) file.setFileTime(now, QFileDevice::FileModificationTime);
}

bool NewestCopyIsRecent(const QString& path, const QDateTime& now) {
  const QFileInfo newest(GoodCopyPath(path, 1));
  if (!newest.exists()) return false;
  // A copy stamped in the future (the clock was set back) counts as old.
  const qint64 age = newest.lastModified().msecsTo(now);
  return age >= 0 && age < kGoodCopyIntervalMs;
}
}  // namespace

QString GoodCopyPath(const QString& path, int number) { return path + QStringLiteral(".good") + QString::number(number); }

bool KeepGoodCopy(const QString& path, const QDateTime& now) {
  if (NewestCopyIsRecent(path, now)) return false;
  bool read = false;
  const QByteArray bytes = ReadWhole(path, read);
  if (!read) return false;
  QFile::remove(GoodCopyPath(path, kGoodCopyCount));
  for (int number = kGoodCopyCount - 1; number >= 1; --number)
    QFile::rename(GoodCopyPath(path, number), GoodCopyPath(path, number + 1));
  if (!WriteWhole(GoodCopyPath(path, 1), bytes)) return false;
  Stamp(GoodCopyPath(path, 1), now);
  return true;
}

QString RestoreFromGoodCopy(const QString& path, const std::function<bool(const QString& copy)>& isGood) {
  for (int number = 1; number <= kGoodCopyCount; ++number) {
    const QString copy = GoodCopyPath(path, number);
    if (!QFileInfo::exists(copy) || !isGood(copy)) continue;
    bool read = false;
    const QByteArray bytes = ReadWhole(copy, read);
    if (read && WriteWhole(path, bytes)) return copy;
  }
  return QString();
}
