/*
 * Converts between a group's stored entries and editable rows, folding the lock mark and
 * placeholder names into fields and handing them back to the group.
 */
#include "groups/group_rows.h"

#include "groups/kelion_group.h"

QList<TGroupRow> RowsOfGroup(const TKelionGroupEntries& entries) {
  QList<TGroupRow> rows;
  for (const auto& [name, value] : entries) {
    TGroupRow row;
    if (name.left(5).toUpper() != QLatin1String("BLANK")) row.StickyName = name;
    // "*" is stripped once, so "**a" is locked with the location "*a".
    row.Locked = value.startsWith(u'*');
    row.Location = row.Locked ? value.mid(1) : value;
    rows.append(row);
  }
  return rows;
}

void FillGroupFromRows(TKelionGroup& group, const QList<TGroupRow>& rows) {
  group.Clear();
  for (const TGroupRow& row : rows) group.AddEntry(row.StickyName, row.Location, row.Locked);
}
