#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One item of the File menu's Reopen submenu.
struct TReopenItem {
  QString Caption;             // "&<accelerator>      <title>", or the empty-list text
  QString Address;             // what choosing it opens (also the item's hint); empty for the empty-list item
  bool Enabled = true;         // false only for the empty-list item
  bool ShowsShortcut = false;  // the first item shows Reopen Last's Ctrl+Q
};

// The items for the recently closed tabs (entries "title=address", oldest
// first): newest first, accelerators 1-9 then A-P. An empty list gives one
// disabled item reading the language's "EmptyFolder" text.
QList<TReopenItem> ReopenItems(const QStringList& closedTabs);

// How choosing an item opens its address: an existing file (a full path) is
// handed to the desktop to open; anything else is opened as a location, in a new tab when
// the option FavoritesNewWin is on.
struct TReopenAction {
  bool OpenWithDesktop = false;
  bool NewTab = false;
};
TReopenAction ReopenActionFor(const QString& address);
