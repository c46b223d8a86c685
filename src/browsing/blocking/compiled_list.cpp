/*
 * Builds a token index over the block list once, then answers each address from it. The
 * constructor parses the entries, files each under its rarest token in an open-addressed hash
 * table and lays the candidates out in one array. Verdict cuts an address into runs the same way,
 * hashes them alike and checks the buckets those hashes lead to. All checks share one best match,
 * the lowest list index so far, so the order in which buckets are visited does not change the
 * result.
 */
#include "browsing/blocking/compiled_list.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace {
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// Patterns and addresses must be cut by this same test, or an entry's token would never turn up
// among the address's runs.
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
  // Zero marks an empty slot, so a hash of 0 becomes 1. Verdict repeats this computation inline
  // and must stay in step with it.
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

constexpr std::uint64_t kTokenBitsMask = (1u << 20) - 1;

std::size_t TableSize(std::size_t buckets) {
  // A power of two lets a mask replace the modulo. At least half the slots stay empty, which ends
  // the probing loops: 20 buckets give 64 slots.
  std::size_t size = 16;
  while (size < buckets * 2) size *= 2;
  return size;
}
}  // namespace

QStringList SortedBlockList(const QStringList& entries) {
  QStringList sorted = entries;
  // The first match decides, so this order is also precedence: "$" sorts before "*", letters and
  // digits, which puts exceptions ahead of entries that begin with those. Stability makes the
  // spelling kept among duplicates the one written first.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  sorted.erase(std::unique(sorted.begin(), sorted.end(),
                           [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
               sorted.end());
  return sorted;
}

namespace {
constexpr std::uint8_t kException = 1;
constexpr std::uint8_t kSchemeRelative = 2;
}  // namespace

TCompiledList::TCompiledList(const QStringList& list) {
  std::vector<TListEntry> entries;
  entries.reserve(list.size());
  for (const QString& line : list)
    if (!line.isEmpty()) entries.push_back(ParseListEntry(line));
  FEntryCount = static_cast<int>(entries.size());

  // Pick each entry's rarest token.
  QHash<QStringView, int> uses;
  // These are views into the patterns in entries, which must therefore stay unmoved and unaltered
  // until the index is built.
  std::vector<QList<QStringView>> tokens(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    tokens[i] = EntryTokens(entries[i].Pattern);
    for (QStringView token : tokens[i]) ++uses[token];
  }
  // Each entry's bucket, and where its token starts in its pattern.
  QHash<std::uint64_t, std::vector<std::pair<std::uint32_t, qsizetype>>> buckets;
  std::vector<std::uint32_t> unindexed;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const QList<QStringView>& own = tokens[i];
    if (own.isEmpty()) {
      unindexed.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    QStringView rarest = own.front();
    for (QStringView token : own) {
      const int a = uses.value(token);
      const int b = uses.value(rarest);
      // On equal use the longer token wins: with "ads" and "example" used 3 times each and "com"
      // 40 times, "example" is taken.
      if (a < b || (a == b && token.size() > rarest.size())) rarest = token;
    }
    // Entries arrive in list order, so each bucket ascends by index, as Check requires. The
    // pointer difference is the token's offset in the pattern.
    buckets[TokenHash(rarest)].push_back({static_cast<std::uint32_t>(i), rarest.data() - entries[i].Pattern.data()});
  }

  // These go in first so that they fill the range from 0 to FUnindexedEnd, which Verdict checks
  // for every address.
  for (std::uint32_t index : unindexed) AddCandidate(entries[index], index, -1);
  FUnindexedEnd = static_cast<std::uint32_t>(FCandidates.size());
  FTokenBits.assign((kTokenBitsMask + 1) / 64, 0);
  FSlots.resize(TableSize(static_cast<std::size_t>(buckets.size())));
  const std::size_t mask = FSlots.size() - 1;
  for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
    std::size_t at = it.key() & mask;
    while (FSlots[at].Hash != 0) at = (at + 1) & mask;
    TSlot& slot = FSlots[at];
    slot.Hash = it.key();
    // Bits 20 to 39 of the hash choose the filter bit, while the slot comes from the low bits.
    // Verdict must pick the same ones.
    const std::uint64_t bit = (it.key() >> 20) & kTokenBitsMask;
    FTokenBits[bit / 64] |= std::uint64_t(1) << (bit % 64);
    slot.Begin = static_cast<std::uint32_t>(FCandidates.size());
    for (const auto& [index, tokenInPattern] : it.value()) AddCandidate(entries[index], index, tokenInPattern);
    slot.End = static_cast<std::uint32_t>(FCandidates.size());
  }
}

void TCompiledList::AddCandidate(const TListEntry& entry, std::uint32_t index, qsizetype tokenInPattern) {
  TCandidate candidate;
  // The literal of "*L*" starts one after the pattern; the others with it.
  const qsizetype tokenInLiteral = tokenInPattern - (entry.Shape == TListEntry::TShape::Contains ? 1 : 0);
  candidate.TokenOffset = tokenInPattern < 0 || tokenInLiteral >= kNoToken ? kNoToken
                                                                            : static_cast<std::uint16_t>(tokenInLiteral);
  candidate.Index = index;
  candidate.Flags = (entry.Exception ? kException : 0) | (entry.SchemeRelative ? kSchemeRelative : 0);
  TListEntry::TShape shape = entry.Shape;
  // Length has 16 bits, so a longer literal is matched by walking its pattern instead.
  if (entry.Literal.size() > 0xffff) shape = TListEntry::TShape::General;
  candidate.Shape = static_cast<std::uint8_t>(shape);
  if (shape == TListEntry::TShape::General) {
    candidate.Literal = static_cast<std::uint32_t>(FGeneral.size());
    FGeneral.push_back(entry.Pattern);
  } else {
    candidate.Literal = static_cast<std::uint32_t>(FLiterals.size());
    candidate.Length = static_cast<std::uint16_t>(entry.Literal.size());
    FLiterals.insert(FLiterals.end(), entry.Literal.utf16(), entry.Literal.utf16() + entry.Literal.size());
  }
  FCandidates.push_back(candidate);
}

const TCompiledList::TSlot* TCompiledList::Find(std::uint64_t hash) const {
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const TSlot& slot = FSlots[at];
    if (slot.Hash == hash) return &slot;
    if (slot.Hash == 0) return nullptr;
  }
}

bool TCompiledList::Matches(const TCandidate& candidate, QStringView address, QStringView rest,
                            qsizetype token) const {
  const QStringView text = (candidate.Flags & kSchemeRelative) ? rest : address;
  if (text.isNull()) return false;
  const auto shape = static_cast<TListEntry::TShape>(candidate.Shape);
  if (shape == TListEntry::TShape::General) return MatchPattern(text, FGeneral[candidate.Literal]);
  const QStringView literal(FLiterals.data() + candidate.Literal, candidate.Length);
  switch (shape) {
    case TListEntry::TShape::Prefix:
      return text.startsWith(literal);
    case TListEntry::TShape::Contains: {
      if (token < 0 || candidate.TokenOffset == kNoToken) return text.contains(literal);
      const qsizetype at = token - (address.size() - text.size()) - candidate.TokenOffset;
      return at >= 0 && text.mid(at).startsWith(literal);
    }
    case TListEntry::TShape::Exact:
      return text == literal;
    case TListEntry::TShape::General:
      break;
  }
  return false;
}

void TCompiledList::Check(std::uint32_t begin, std::uint32_t end, QStringView address, QStringView rest,
                          qsizetype token, TBest& best) const {
  for (std::uint32_t at = begin; at != end; ++at) {
    const TCandidate& candidate = FCandidates[at];
    // Indices ascend within the range, so from here on no candidate could come before the best
    // match already found.
    if (candidate.Index >= best.Index) return;
    if (Matches(candidate, address, rest, token)) {
      best = {candidate.Index, (candidate.Flags & kException) != 0};
      return;
    }
  }
}

TListVerdict TCompiledList::Verdict(QStringView address) const {
  TBest best{kNone};
  const QStringView rest = AfterWebScheme(address);
  Check(0, FUnindexedEnd, address, rest, -1, best);
  const qsizetype n = address.size();
  qsizetype i = 0;
  while (i < n) {
    if (!IsTokenChar(address[i])) {
      ++i;
      continue;
    }
    const qsizetype token = i;
    std::uint64_t hash = 1469598103934665603ull;
    while (i < n && IsTokenChar(address[i])) {
      hash ^= address[i].unicode();
      hash *= 1099511628211ull;
      ++i;
    }
    hash = hash ? hash : 1;
    const std::uint64_t bit = (hash >> 20) & kTokenBitsMask;
    // A clear bit proves that no bucket has this hash. A set bit may stem from another hash, so
    // Find still has to confirm it.
    if (!(FTokenBits[bit / 64] & (std::uint64_t(1) << (bit % 64)))) continue;
    if (const TSlot* slot = Find(hash)) Check(slot->Begin, slot->End, address, rest, token, best);
  }
  if (best.Index == kNone) return TListVerdict::NoMatch;
  return best.Exception ? TListVerdict::Allowed : TListVerdict::Blocked;
}
