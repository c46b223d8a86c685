#include "browsing/blocking/list_match.h"

namespace {
const QLatin1String kHttp("http://");
const QLatin1String kHttps("https://");
bool HasWildcard(QStringView text) { return text.contains(u'*') || text.contains(u'?'); }

// "L*" is a prefix test, "*L*" a search, "L" a comparison (L without
// wildcards and, for the search, not empty: "**" needs a character).
void ClassifyShape(TListEntry& entry) {
  const QStringView pattern = entry.Pattern;
  using S = TListEntry::TShape;
  if (!HasWildcard(pattern)) {
    entry.Shape = S::Exact;
  } else if (pattern.endsWith(u'*') && !HasWildcard(pattern.chopped(1))) {
    entry.Shape = S::Prefix;
  } else if (pattern.size() > 2 && pattern.startsWith(u'*') && pattern.endsWith(u'*') &&
             !HasWildcard(pattern.mid(1).chopped(1))) {
    entry.Shape = S::Contains;
  } else {
    return;
  }
  entry.Literal = pattern.toString().remove(u'*');
}

bool ShapeMatches(const TListEntry& entry, QStringView text) {
  switch (entry.Shape) {
    case TListEntry::TShape::Prefix:
      return text.startsWith(entry.Literal);
    case TListEntry::TShape::Contains:
      return text.contains(entry.Literal);
    case TListEntry::TShape::Exact:
      return text == entry.Literal;
    case TListEntry::TShape::General:
      break;
  }
  return MatchPattern(text, entry.Pattern);
}
}  // namespace

// The classic glob walk: on a mismatch the text resumes one character after
// where the last "*" began to match. Its choice of the earliest way to reach
// each part of the pattern is the one the end rule needs: a trailing run of
// two or more stars is only passed with text left over.
bool MatchPattern(QStringView text, QStringView pattern) {
  qsizetype t = 0;
  qsizetype p = 0;
  qsizetype star = -1;
  qsizetype resume = 0;
  const qsizetype n = text.size();
  const qsizetype m = pattern.size();
  while (t < n) {
    if (p < m && pattern[p] == u'*') {
      if (p == m - 1) return true;
      star = p++;
      resume = t;
    } else if (p < m && (pattern[p] == u'?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (star >= 0) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  return p == m || (p == m - 1 && pattern[p] == u'*');
}

TListEntry ParseListEntry(QStringView entry) {
  TListEntry parsed;
  if (entry.startsWith(u'$')) {
    parsed.Exception = true;
    entry = entry.mid(1);
  }
  QString pattern = entry.isEmpty() ? QStringLiteral("*") : entry.toString();
  if (pattern.endsWith(u'$'))
    pattern.chop(1);
  else if (!pattern.endsWith(u'*'))
    pattern.append(u'*');
  parsed.SchemeRelative = !pattern.contains(QLatin1String("://"));
  parsed.Pattern = std::move(pattern);
  ClassifyShape(parsed);
  return parsed;
}

QStringView AfterWebScheme(QStringView address) {
  if (address.startsWith(kHttp)) return address.mid(kHttp.size());
  if (address.startsWith(kHttps)) return address.mid(kHttps.size());
  return {};
}

bool EntryMatches(const TListEntry& entry, QStringView address) {
  if (!entry.SchemeRelative) return ShapeMatches(entry, address);
  const QStringView rest = AfterWebScheme(address);
  return !rest.isNull() && ShapeMatches(entry, rest);
}

QString LowerCasedAddress(const QString& address) {
  for (QChar c : address)
    if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z')) return address.toLower();
  return address;
}

TListVerdict MatchList(const QStringList& list, QStringView address) {
  for (const QString& line : list) {
    if (line.isEmpty()) continue;
    const TListEntry entry = ParseListEntry(line);
    if (EntryMatches(entry, address)) return entry.Exception ? TListVerdict::Allowed : TListVerdict::Blocked;
  }
  return TListVerdict::NoMatch;
}
