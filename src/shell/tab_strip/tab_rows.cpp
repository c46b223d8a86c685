#include "shell/tab_strip/tab_rows.h"

TTabRows LayoutTabRows(const QList<int>& tabWidths, int rowWidth, int rowHeight) {
  TTabRows rows;
  int x = 0;
  for (const int width : tabWidths) {
    const bool startsRow = rows.Count == 0 || (x > 0 && x + width > rowWidth);
    if (startsRow) {
      ++rows.Count;
      x = 0;
    }
    rows.Rects.append(QRect(x, (rows.Count - 1) * rowHeight, width, rowHeight));
    x += width;
  }
  return rows;
}
