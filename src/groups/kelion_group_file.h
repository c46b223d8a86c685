#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// KelionGroup files (".kgf"): INI text with one section, [KelionGroup], of
// lines name=address in tab order. Names match without regard to letter case
// (the first of a name wins), blanks around names and values are dropped, a
// value in a pair of double or single quotes loses them, a value is read up
// to 2047 characters and the names of the section up to 16 KB in all. Other
// sections are kept as they stand when the group is written.
//
// The file is written in Windows-1252 when every character fits there and
// reads back unchanged, else in UTF-8; reading takes UTF-8 and falls back to
// Windows-1252.

using TKelionGroupEntries = QList<QPair<QString, QString>>;

// True when the path's extension, in capitals, is ".KGF".
bool IsKelionGroupFile(const QString& path);

// A group file as read: a missing file is an empty group; Error (a text for
// the person) tells why a file that is there could not be read.
struct TKelionGroupRead {
  TKelionGroupEntries Entries;
  QString Error;
};
TKelionGroupRead ReadKelionGroupFile(const QString& path);

// The entries of the group's section in file order; empty for a missing or
// unreadable file or one without the section.
TKelionGroupEntries ReadKelionGroupEntries(const QString& path);
// The same for the file's bytes.
TKelionGroupEntries ParseKelionGroupText(const QByteArray& bytes);

// The file's new bytes: the existing text with its group section replaced
// by the entries (appended when it had none).
QByteArray FormatKelionGroupText(const QByteArray& existing, const TKelionGroupEntries& entries);

// Writes the entries into the file at path, keeping its other sections. The
// file is replaced whole (temporary file, then rename), so a failure leaves
// the old file as it was. Throws EFileError naming the file.
void WriteKelionGroupFile(const QString& path, const TKelionGroupEntries& entries);
