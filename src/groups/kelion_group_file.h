#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// KelionGroup files (".kgf"): INI text with one section, [KelionGroup], of
// lines name=address in tab order. Names match without regard to letter case
// (the first of a name wins), blanks around names and values are dropped, and
// a value in a pair of double or single quotes loses them.

using TKelionGroupEntries = QList<QPair<QString, QString>>;

// True when the path's extension, in capitals, is ".KGF".
bool IsKelionGroupFile(const QString& path);

// The entries of the group's section in file order; empty for a missing or
// unreadable file or one without the section.
TKelionGroupEntries ReadKelionGroupEntries(const QString& path);
// The same for the file's bytes.
TKelionGroupEntries ParseKelionGroupText(const QByteArray& bytes);
