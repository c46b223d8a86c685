#include "browsing/blocking/compiled_list.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace {
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

bool IsTokenChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
}

bool IsWildcard(QChar c) { return c == u'*' || c == u'?'; }

std::uint64_t TokenHash(QStringView token) {
  std::uint64_t hash = 1469598103934665603ull;
  for (QChar c : token) {
    hash ^= c.unicode();
    hash *= 1099511628211ull;
  }
  return hash ? hash : 1;
}

// The tokens of an entry's pattern that every address it matches holds as
// whole runs. An unanchored pattern always ends in "*", so its end is no
// boundary; its start is one (the address's start, or the character after
// "://").
QList<QStringView> EntryTokens(const QString& pattern) {
  QList<QStringView> tokens;
  const qsizetype n = pattern.size();
  qsizetype i = 0;
  while (i < n) {
    if (!IsTokenChar(pattern[i])) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    while (i < n && IsTokenChar(pattern[i])) ++i;
    const bool boundedBefore = start == 0 || !IsWildcard(pattern[start - 1]);
    const bool boundedAfter = i == n || !IsWildcard(pattern[i]);
    if (boundedBefore && boundedAfter) tokens.append(QStringView(pattern).mid(start, i - start));
  }
  return tokens;
}

std::size_t TableSize(std::size_t buckets) {
  std::size_t size = 16;
  while (size < buckets * 2) size *= 2;
  return size;
}
}  // namespace

QStringList SortedBlockList(const QStringList& entries) {
  QStringList sorted = entries;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  sorted.erase(std::unique(sorted.begin(), sorted.end(),
                           [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
               sorted.end());
  return sorted;
}

TCompiledList::TCompiledList(const QStringList& list) {
  FEntries.reserve(list.size());
  for (const QString& line : list) {
    if (line.isEmpty()) continue;
    FEntries.push_back(ParseListEntry(line));
  }

  // Pick each entry's rarest token.
  QHash<QStringView, int> uses;
  std::vector<QList<QStringView>> tokens(FEntries.size());
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    tokens[i] = EntryTokens(FEntries[i].Pattern);
    for (QStringView token : tokens[i]) ++uses[token];
  }
  QHash<std::uint64_t, std::vector<std::uint32_t>> buckets;
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    const QList<QStringView>& own = tokens[i];
    if (own.isEmpty()) {
      FUnindexed.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    QStringView rarest = own.front();
    for (QStringView token : own) {
      const int a = uses.value(token);
      const int b = uses.value(rarest);
      if (a < b || (a == b && token.size() > rarest.size())) rarest = token;
    }
    buckets[TokenHash(rarest)].push_back(static_cast<std::uint32_t>(i));
  }

  FSlots.resize(TableSize(static_cast<std::size_t>(buckets.size())));
  const std::size_t mask = FSlots.size() - 1;
  for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
    std::size_t at = it.key() & mask;
    while (FSlots[at].Hash != 0) at = (at + 1) & mask;
    TSlot& slot = FSlots[at];
    slot.Hash = it.key();
    slot.Begin = static_cast<std::uint32_t>(FCandidates.size());
    FCandidates.insert(FCandidates.end(), it.value().begin(), it.value().end());
    slot.End = static_cast<std::uint32_t>(FCandidates.size());
  }
}

const TCompiledList::TSlot* TCompiledList::Find(std::uint64_t hash) const {
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const TSlot& slot = FSlots[at];
    if (slot.Hash == hash) return &slot;
    if (slot.Hash == 0) return nullptr;
  }
}

void TCompiledList::Check(const std::uint32_t* begin, const std::uint32_t* end, QStringView address,
                          std::uint32_t& best) const {
  for (const std::uint32_t* it = begin; it != end && *it < best; ++it) {
    if (EntryMatches(FEntries[*it], address)) {
      best = *it;
      return;
    }
  }
}

TListVerdict TCompiledList::Verdict(QStringView address) const {
  std::uint32_t best = kNone;
  Check(FUnindexed.data(), FUnindexed.data() + FUnindexed.size(), address, best);
  const qsizetype n = address.size();
  qsizetype i = 0;
  while (i < n) {
    if (!IsTokenChar(address[i])) {
      ++i;
      continue;
    }
    std::uint64_t hash = 1469598103934665603ull;
    while (i < n && IsTokenChar(address[i])) {
      hash ^= address[i].unicode();
      hash *= 1099511628211ull;
      ++i;
    }
    if (const TSlot* slot = Find(hash ? hash : 1))
      Check(FCandidates.data() + slot->Begin, FCandidates.data() + slot->End, address, best);
  }
  if (best == kNone) return TListVerdict::NoMatch;
  return FEntries[best].Exception ? TListVerdict::Allowed : TListVerdict::Blocked;
}
