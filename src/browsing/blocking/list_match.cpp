#include "browsing/blocking/list_match.h"

namespace {
const QLatin1String kHttp("http://");
const QLatin1String kHttps("https://");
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
  return parsed;
}

QStringView AfterWebScheme(QStringView address) {
  if (address.startsWith(kHttp)) return address.mid(kHttp.size());
  if (address.startsWith(kHttps)) return address.mid(kHttps.size());
  return {};
}

bool EntryMatches(const TListEntry& entry, QStringView address) {
  if (!entry.SchemeRelative) return MatchPattern(address, entry.Pattern);
  const QStringView rest = AfterWebScheme(address);
  return !rest.isNull() && MatchPattern(rest, entry.Pattern);
}

TListVerdict MatchList(const QStringList& list, QStringView address) {
  for (const QString& line : list) {
    if (line.isEmpty()) continue;
    const TListEntry entry = ParseListEntry(line);
    if (EntryMatches(entry, address)) return entry.Exception ? TListVerdict::Allowed : TListVerdict::Blocked;
  }
  return TListVerdict::NoMatch;
}
