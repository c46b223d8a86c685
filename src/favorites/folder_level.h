#pragma once

#include <QList>
#include <QString>

// One level of a favorites folder as the menus show it: what each entry is,
// its caption and the target it carries, without any widget.

enum class TEntryKind {
  OpenAll,    // opens every favorite of the folder; Hint is the folder
  Separator,
  Folder,     // a subfolder; filled when first opened
  File,       // a shortcut or another file
};

struct TFolderEntry {
  TEntryKind Kind = TEntryKind::File;
  QString Caption;  // as the menu shows it
  // For a menu: a shortcut's address, another file's full path, a folder's
  // path for Open all. For the links bar (below): a file's caption, "\r\n"
  // and that target; a folder's full path.
  QString Hint;
  QString Path;  // the full path of a folder or file; empty for the others
};

struct TLevelOptions {
  bool ShowOpenAll = false;  // Open all and a separator first
  // The links bar's form: file hints carry their name (shortened, "&" as it
  // is) before the target, folder hints their path.
  bool LinksForm = false;
};

// The entries of one folder: Open all (when asked), then the subfolders,
// then the files (hidden ones are not listed), each group sorted by caption
// without regard to letter case. A caption is the shortened name (a file's
// without its extension) with "&" doubled. A missing folder gives only the
// Open-all entries.
QList<TFolderEntry> ReadFolderLevel(const QString& folder, const TLevelOptions& options);

// The part of an entry's hint that is its target: the text after the first
// line break, else the whole text.
QString LaunchTarget(const QString& hint);

// What a menu entry's target is.
enum class TTargetKind { None, Address, File, Folder };
TTargetKind KindOfTarget(const QString& target);

// The hints Open all goes through for a folder: its entries in menu order,
// a subfolder as an empty hint.
QList<QString> OpenAllHints(const QString& folder);

// Open all: the addresses and files of a folder menu's entries, in order,
// each to be opened once. Folders and entries without a target are skipped.
struct TOpenAllStep {
  QString Target;
  bool IsFile = false;  // opened by the desktop, not in a tab
  bool NewTab = true;   // false: into the active tab
};
// `activeIsIdleBlank`: the active tab shows a finished blank page; the first
// entry (whether or not it opens anything) may then go there.
QList<TOpenAllStep> OpenAllSteps(const QList<QString>& hints, bool activeIsIdleBlank);
