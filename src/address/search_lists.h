#pragma once

#include <QString>
#include <QStringList>

// The six keyword lists, all name=value list files, and the shared rules of
// their editor.
enum class TSearchListMode {
  SearchBar = 0,      // kbsearch.dat: the side bar's search pages
  SearchEngines = 1,  // search.dat: the Search button's menu
  QuickSearch = 2,    // qsearch.dat: keyword=template
  Aliases = 3,        // aliases.dat: alias=address
  AddressTools = 4,   // addrtool.dat: title=tool template
  Translators = 5,    // translate.dat: title=translation template
};

// The mode's list as its load operation gives it (a first load may take
// the default data and write the file), and its save operation.
QStringList LoadSearchList(TSearchListMode mode);
void SaveSearchList(TSearchListMode mode, const QStringList& list);

// The language section the editor is translated with in this mode, and
// the key of its caption there.
QString SearchListSection(TSearchListMode mode);
QString SearchListCaptionKey(TSearchListMode mode);

// Whether the editor accepts an entry: both texts (already trimmed) are
// not empty, and a quick-search keyword has no blank.
bool AcceptsSearchListEntry(TSearchListMode mode, const QString& title, const QString& location);

// The rows of the editor as list lines, title "=" location in row order.
QStringList SearchListLines(const QList<QPair<QString, QString>>& rows);
