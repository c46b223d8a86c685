#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a look at the profile after a kill found: the files read and every
// fault (a file that does not parse, a set-aside copy, tabs that are neither
// an earlier nor a later state of the run).
struct TProfileCheck {
  int FilesChecked = 0;
  QStringList LeftOverTemporaries;  // a save's temporary files still lying there
  QStringList Faults;
};

// The addresses of last.dat's lines, sorted: the tab set as a whole, whatever
// order and page numbers the tabs had.
QStringList TabSet(const QStringList& lastDatLines);

// Checks every hive, list file, group file and toolbar.dat of the profile;
// last.dat must hold one of the tab sets the run went through.
TProfileCheck CheckProfile(const QList<QStringList>& knownTabSets);
