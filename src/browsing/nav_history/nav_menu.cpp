#include "browsing/nav_history/nav_menu.h"

#include "util/replace_all.h"

namespace {
TNavMenuItem ItemFor(const TNavStackEntry& entry, int tag) {
  // "&" doubled, so that the menu does not read it as an accelerator mark.
  return {ReplaceAll(entry.Title, QStringLiteral("&"), QStringLiteral("&&")), entry.Address, tag};
}
}  // namespace

QList<TNavMenuItem> BackMenuItems(const TNavStack& history) {
  QList<TNavMenuItem> items;
  if (history.IsEmpty()) return items;
  for (int i = history.Position() - 1; i >= 0; --i)
    items.append(ItemFor(history.Entry(i), i - history.Position()));
  return items;
}

QList<TNavMenuItem> ForwardMenuItems(const TNavStack& history) {
  QList<TNavMenuItem> items;
  if (history.IsEmpty()) return items;
  for (int i = history.Position() + 1; i < history.Count(); ++i)
    items.append(ItemFor(history.Entry(i), i - history.Position()));
  return items;
}
