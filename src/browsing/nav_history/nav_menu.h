#pragma once

#include <QList>
#include <QString>

#include "browsing/nav_history/nav_stack.h"

// One entry of the back or forward drop-down list. Choosing it calls
// TNavRecorder::GoHistory(Tag).
struct TNavMenuItem {
  QString Caption;  // the page title, "&" doubled so it shows as typed
  QString Hint;     // the page address
  int Tag;          // steps from the current entry: -1, -2, ... or 1, 2, ...
};

// The entries before the current one, nearest first; all of them.
QList<TNavMenuItem> BackMenuItems(const TNavStack& history);
// The entries after the current one, nearest first; all of them.
QList<TNavMenuItem> ForwardMenuItems(const TNavStack& history);
