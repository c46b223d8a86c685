#include "address/typed_history.h"

#include "util/url_strings.h"

namespace {
qsizetype IndexIgnoringCase(const QStringList& items, const QString& text) {
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items[i].compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}
}  // namespace

void TTypedHistory::Navigated(const QString& url, bool typed) {
  if (typed) {
    const qsizetype existing = IndexIgnoringCase(FItems, url);
    if (existing >= 0) {
      FItems.move(existing, 0);
    } else {
      FItems.prepend(url);
    }
  }
  while (FItems.size() > kLength) FItems.removeLast();
}

std::optional<TInlineCompletion> CompleteInline(const QStringList& history, const QString& typed) {
  const int length = int(typed.size());
  for (int i = 0; i < history.size(); ++i)
    if (history[i].startsWith(typed, Qt::CaseInsensitive)) return TInlineCompletion{i, history[i], length};
  const QString http = QStringLiteral("http://");
  if (length <= 6 && StartsWith(http, typed)) return std::nullopt;
  for (int i = 0; i < history.size(); ++i)
    if (history[i].startsWith(http + typed, Qt::CaseInsensitive))
      return TInlineCompletion{i, history[i].mid(http.size()), length};
  return std::nullopt;
}
