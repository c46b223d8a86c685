#pragma once

#include <QList>
#include <QString>

#include "groups/kelion_group_file.h"

class TKelionGroup;

// A row of the organize dialog: the sticky name (empty for a tab without
// one), the address and the lock.
struct TGroupRow {
  QString StickyName;
  QString Location;
  bool Locked = false;
  bool operator==(const TGroupRow&) const = default;
};

// The rows of a group's entries: a name whose first five characters are
// "blank" in any letter case shows as no sticky name; a leading "*" of the
// value is the lock.
QList<TGroupRow> RowsOfGroup(const TKelionGroupEntries& entries);

// Replaces the group's entries by the rows in their order; a row without a
// name becomes "blank" followed by its position.
void FillGroupFromRows(TKelionGroup& group, const QList<TGroupRow>& rows);
