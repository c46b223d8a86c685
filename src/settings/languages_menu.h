#pragma once

#include <QList>
#include <QString>

// What the View menu's Languages submenu shows and does, without the widgets:
// the main window turns the entries into radio items each time the submenu
// is chosen, and calls ChooseLanguage when one is picked.

struct TLanguageEntry {
  QString Caption;  // the file's INFO "Language" text, empty when missing
  QString Path;     // the full path of the file, shown as the item's hint
  bool Checked = false;
};

// One entry per "*.ini" file of the folder, in name order. The entry whose
// file name equals currentName exactly (letter case counts) is checked; the
// current name is the value of the option LanguageFile, so a name that
// matches no file checks nothing.
QList<TLanguageEntry> ListLanguages(const QString& languagesFolder, const QString& currentName);

// The file name (without folder) to store in the option LanguageFile when
// the entry's file still exists; empty when it is gone, and nothing changes.
QString ChooseLanguage(const TLanguageEntry& entry);

// The notice shown after a new language was chosen: it takes effect at the
// next start.
struct TRestartNotice {
  QString Caption;
  QString Message;
  QString OkText;
};
TRestartNotice LanguageRestartNotice();
