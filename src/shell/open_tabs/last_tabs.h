#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "settings/list_file.h"

// The open tabs of a run, kept in last.dat so that the next start can bring
// them back: one line "url<page index + 1>=<address>" per tab, the right-most
// tab first. Their titles are kept beside it, in lasttitles.dat, so that a
// tab brought back without loading shows its title; last.dat itself stays as
// other programs and earlier versions read it.

// What the save needs to know of one page of the tab strip.
struct TSavedTab {
  int PageIndex = 0;     // position among all pages, hidden ones included
  bool Hidden = false;   // a hidden page is never saved
  bool Closing = false;  // nor one that is being closed
  QString Address;       // as the browser reports it; may hold "="
  QString Title{};       // the page's title; may be empty
};

// The lines of last.dat: highest page index first; hidden and closing tabs,
// empty addresses and "javascript:" addresses are left out. The tabs may be
// given in any order.
QStringList OpenTabLines(const QList<TSavedTab>& tabs);

// The lines of lasttitles.dat for the same tabs: for each line of last.dat
// that line again, then "title<page index + 1>=<title>". Repeating the
// address lets a reader tell a title of another save from this one's.
QStringList OpenTabTitleLines(const QList<TSavedTab>& tabs);

// Replaces last.dat in the data folder with the lines of the tabs, then
// lasttitles.dat with their titles. Each file is written whole and renamed
// into place, so a failed write keeps the last good one; a list with a tab in
// it is also kept as a good copy (at most one a minute, the last three).
// Throws EFileError when a file cannot be written.
void SaveOpenTabs(const QList<TSavedTab>& tabs);

// The path of last.dat in the data folder.
QString OpenTabsPath();

// Whether the lines name a tab to open (a line with an address after "=").
bool HasOpenTab(const QStringList& lines);

// The lines of last.dat. When the file does not exist, the "Last Open Sites"
// list that earlier versions kept in the registry is taken instead and
// written to last.dat at once; with neither the list is empty. A last.dat
// that exists but names no tab or cannot be read (a crash or a full disk
// left it so) is put back from its newest good copy, named in restoredFrom
// (left empty when the file was fine); without one an empty file is an
// empty list and an unreadable one throws its EFileError.
QStringList LoadOpenTabs(QString* restoredFrom = nullptr);

// The titles saved beside last.dat, read once.
class TOpenTabTitles {
 public:
  // Reads lasttitles.dat; a file that is missing or cannot be read holds no
  // titles.
  TOpenTabTitles();
  // The title saved for the tab that last.dat names name ("url2") with this
  // address; empty when none was, or the titles are of another save.
  QString TitleOf(const QString& name, const QString& address) const;

 private:
  TNameValueList FSaved;
};

// The message that tells the person their tabs came back from the good copy.
QString RestoredTabsMessage(const QString& restoredFrom);
