#include "shell/tab_strip/tab_rows.h"

TTabRows LayoutTabRows(const QList<int>& tabWidths, int rowWidth, int rowHeight, int activeTab, int activeExtra) {
  TTabRows rows;
  int filled = 0;  // of the row, with the active tab at its inactive width
  int x = 0;       // where the next tab starts
  for (int tab = 0; tab < tabWidths.size(); ++tab) {
    const int width = tabWidths[tab];
    const int breakWidth = tab == activeTab ? width - activeExtra : width;
    if (rows.Count == 0 || (filled > 0 && filled + breakWidth > rowWidth)) {
      ++rows.Count;
      filled = 0;
      x = 0;
    }
    rows.Rects.append(QRect(x, (rows.Count - 1) * rowHeight, width, rowHeight));
    filled += breakWidth;
    x += width;
  }
  return rows;
}
