#include "util/whole_file.h"

#include <QSaveFile>

bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  // Unbuffered, a write the disk refuses fails in write(). Buffered, it
  // would fail only in the flush inside commit(), which still puts the
  // short file in place of the old one.
  const bool saved =
      file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit();
  if (!saved && error) *error = file.errorString();
  return saved;
}
