#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Finds the language keys that source code asks for with literal arguments:
//   GetText("SECTION", "Key"), GetString("SECTION", "Key", ...),
//   GetGlobalText("Key"), GetGlobal("Key", ...)  and the literal "~~Key",
// all of GLOBAL for the last three. QStringLiteral("..."), QLatin1String("...")
// and u"..." count as literals. Comments and raw strings are skipped.
//
// A "__Key" literal (Key made of letters and digits, so that names such as
// "__proto__" are not taken for keys) belongs to the section its window is
// translated with.
// The scan takes that section from the same source unit (foo.h and foo.cpp
// of one folder together): every literal TranslateForm(..., "SECTION") or
// TranslateMenu(..., "SECTION") call, or a comment line
//   // Language section: SECTION
// in a unit that builds texts for a window translated elsewhere. A key used
// in a unit with several sections must exist in at least one of them; a
// unit with "__Key" literals and no section is reported, so that no key goes
// unchecked.

struct TKeyUse {
  QStringList Sections;  // the key must exist in one of them
  QString Key;
  QString File;
};

struct TSourceScan {
  QList<TKeyUse> Uses;
  QStringList FilesWithoutSection;
};

// Every .cpp and .h file under the folder, by path relative to it.
QMap<QString, QString> ReadSources(const QString& folder);

TSourceScan ScanSources(const QMap<QString, QString>& sourcesByPath);

// The source without its comments and with every raw string emptied (they
// hold scripts and markup, not keys); other literals are kept as they are.
QString CodeOnly(const QString& source);
