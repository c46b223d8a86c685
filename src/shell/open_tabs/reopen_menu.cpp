#include "shell/open_tabs/reopen_menu.h"

#include <QFileInfo>

#include "settings/language.h"
#include "settings/options.h"
#include "util/url_strings.h"

namespace {
const QString kAccelerators = QStringLiteral("123456789ABCDEFGHIJKLMNOP");
const QString kGap(6, u' ');

// The entry's title, with "&" doubled so that a title shows as written
// instead of marking an accelerator of its own.
QString TitleOf(const QString& entry) {
  QString title = entry.section(u'=', 0, 0).trimmed();
  return title.replace(u'&', QLatin1StringView("&&"));
}
}  // namespace

QList<TReopenItem> ReopenItems(const QStringList& closedTabs) {
  if (closedTabs.isEmpty()) return {TReopenItem{Language().GetGlobalText("EmptyFolder"), QString(), false, false}};
  QList<TReopenItem> items;
  items.reserve(closedTabs.size());
  for (qsizetype i = closedTabs.size() - 1; i >= 0; --i) {
    const qsizetype n = items.size();
    const QString accelerator = n < kAccelerators.size() ? u'&' + kAccelerators.mid(n, 1) : QString();
    items.append({accelerator + kGap + TitleOf(closedTabs[i]), EntryValue(closedTabs[i]), true, n == 0});
  }
  return items;
}

TReopenAction ReopenActionFor(const QString& address) {
  // Only a full path: a relative one would be looked up in whatever folder
  // the program happens to run in.
  const QFileInfo file(address);
  if (file.isAbsolute() && file.isFile()) return {true, false};
  return {false, Options().GetBool(TBoolOption::FavoritesNewWin)};
}
