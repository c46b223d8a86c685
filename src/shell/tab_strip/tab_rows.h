#pragma once

#include <QList>
#include <QRect>

// Where the tabs go when they wrap into several rows: in tab order, reading
// like text (the first tab at the top left, a row filled from the left
// before the next row below it starts), whether the tabs sit above or below
// the pages. Rows stay in that order when the active tab changes, so a tab
// never moves away from under the mouse that chose it and the second click
// of a double click lands on the same tab.
struct TTabRows {
  QList<QRect> Rects;  // one per tab, in row coordinates
  int Count = 0;       // rows used; none without tabs
};

// A tab that does not fit into what is left of its row starts the next row;
// a tab wider than a whole row has a row of its own. The active tab is
// activeExtra pixels wider than it is when inactive (its bold caption's
// filler): rows break as if it were inactive, and it widens in place,
// pushing the rest of its row to the right, so choosing a tab moves no tab
// to another row.
TTabRows LayoutTabRows(const QList<int>& tabWidths, int rowWidth, int rowHeight, int activeTab, int activeExtra);
