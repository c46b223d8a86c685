#include "address/completion_source.h"

#include <QSet>

#include "util/url_strings.h"

namespace {
QString WithoutSchemeAndWww(const QString& address) {
  QString rest = address;
  const qsizetype scheme = rest.indexOf(QLatin1String("://"));
  if (scheme >= 0) rest = rest.mid(scheme + 3);
  if (rest.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) rest = rest.mid(4);
  return rest;
}
}  // namespace

bool MatchesTyped(const TCompletionEntry& entry, const QString& typed) {
  if (typed.isEmpty()) return false;
  return entry.Address.startsWith(typed, Qt::CaseInsensitive) ||
         WithoutSchemeAndWww(entry.Address).startsWith(typed, Qt::CaseInsensitive) ||
         entry.Title.contains(typed, Qt::CaseInsensitive);
}

QList<TCompletionEntry> TListCompletionSource::Complete(const QString& typed, int limit) const {
  QList<TCompletionEntry> found;
  const auto offer = [&](const TCompletionEntry& entry) {
    if (found.size() < limit && !entry.Address.isEmpty() && MatchesTyped(entry, typed)) found.append(entry);
  };
  if (FTyped)
    for (const QString& address : FTyped()) offer({address, QString()});
  // The closed tabs are kept oldest first; the newest is offered first.
  if (FClosed) {
    const QStringList closed = FClosed();
    for (auto line = closed.crbegin(); line != closed.crend(); ++line) {
      const qsizetype separator = line->indexOf('=');
      if (separator > 0) offer({line->mid(separator + 1), line->left(separator)});
    }
  }
  return found;
}

QList<TCompletionEntry> TCompletionSources::Complete(const QString& typed, int limit) const {
  QList<TCompletionEntry> found;
  QSet<QString> offered;
  for (const auto& source : FSources) {
    for (const TCompletionEntry& entry : source->Complete(typed, limit)) {
      if (found.size() >= limit) return found;
      const QString key = entry.Address.toLower();
      if (offered.contains(key)) continue;
      offered.insert(key);
      found.append(entry);
    }
  }
  return found;
}
