#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The plain list files (*.dat): one entry per line, no header, no comments,
// no escaping. Written as UTF-8 with CR LF after every line, the last one
// too. Read with CR, LF or CR LF as one break; everything after a NUL byte is
// ignored; a final line without a break is an entry; empty lines in the
// middle are kept as empty entries; an empty file is an empty list.

QStringList ParseListText(const QByteArray& bytes);
QByteArray FormatListText(const QStringList& list);

// A missing file is an empty list. A file that exists but cannot be read
// throws EFileError naming it.
QStringList LoadListFile(const QString& path);

// Writes the whole list to a temporary file beside path and renames it over
// path, so a failed write leaves the old file as it was. Throws EFileError
// naming the file when it cannot be written.
void SaveListFile(const QString& path, const QStringList& list);

// A list of entries name=value, split at the first "=" (a line without one
// has an empty name and is never found by name). Names are looked up without regard to letter case and
// the first match wins, so two entries Web=a and web=b both yield a.
class TNameValueList {
 public:
  TNameValueList() = default;
  explicit TNameValueList(QStringList lines) : FLines(std::move(lines)) {}

  QStringList& Lines() & { return FLines; }
  const QStringList& Lines() const& { return FLines; }
  QStringList Lines() && { return std::move(FLines); }  // safe on a temporary

  QStringList Names() const;
  int IndexOfName(const QString& name) const;  // -1 when absent
  QString ValueOf(const QString& name) const;  // empty when absent

  static QString NameOf(const QString& line);
  static QString ValueIn(const QString& line);

 private:
  QStringList FLines;
};
