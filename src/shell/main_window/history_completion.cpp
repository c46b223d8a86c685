#include "shell/main_window/history_completion.h"

#include "browsing/url_history/history_store.h"

QList<TCompletionEntry> THistoryCompletionSource::Complete(const QString& typed, int limit) const {
  QList<TCompletionEntry> entries;
  for (const THistoryEntry& page : FHistory.Complete(typed, limit)) entries.append({page.Url, page.Title});
  return entries;
}
