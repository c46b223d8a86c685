#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "browsing/blocking/list_match.h"

// The matcher as first written, recursively: the reference the iterative
// matcher and the compiled list must agree with. Exponential on patterns
// with many stars, so only for short patterns or lists of plain entries.
inline bool ReferenceMatchPattern(QStringView text, QStringView pattern) {
  if (pattern == u"*") return true;
  if (text.isEmpty()) return pattern.isEmpty();
  if (pattern.isEmpty()) return false;
  if (pattern[0] == u'*')
    return ReferenceMatchPattern(text, pattern.mid(1)) || ReferenceMatchPattern(text.mid(1), pattern);
  if (pattern[0] == u'?') return ReferenceMatchPattern(text.mid(1), pattern.mid(1));
  return pattern[0] == text[0] && ReferenceMatchPattern(text.mid(1), pattern.mid(1));
}

// The list verdict with the entry rules applied the plain way: the scheme
// put before the pattern.
inline TListVerdict ReferenceMatchList(const QStringList& list, const QString& address) {
  for (const QString& line : list) {
    if (line.isEmpty()) continue;
    const TListEntry entry = ParseListEntry(line);
    QString pattern = entry.Pattern;
    if (entry.SchemeRelative)
      pattern.prepend(address.left(7) == QLatin1String("http://") ? QStringLiteral("http://") : QStringLiteral("https://"));
    if (ReferenceMatchPattern(address, pattern)) return entry.Exception ? TListVerdict::Allowed : TListVerdict::Blocked;
  }
  return TListVerdict::NoMatch;
}
