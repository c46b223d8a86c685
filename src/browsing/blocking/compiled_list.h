#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

#include "browsing/blocking/list_match.h"

// A list compiled for a verdict per request at next to no cost: its entries
// are indexed by one token each, so a verdict checks only the entries whose
// token occurs in the address, and never copies the list.
//
// A token is a run of letters and digits that every address an entry matches
// must hold as a whole run: its neighbours in the entry are literal
// characters that are no letters or digits, or the ends where the entry
// meets the address's scheme or its end. Of those an entry has, the rarest in
// the list is taken, so few entries share a bucket. Entries without one (such
// as "*ads*") are checked for every address.
//
// The verdict is the one MatchList gives over the same list: among the
// matching candidates the first in list order decides.
class TCompiledList {
 public:
  explicit TCompiledList(const QStringList& list);

  // The address must be lower-cased.
  TListVerdict Verdict(QStringView address) const;

  int EntryCount() const { return FEntryCount; }
  // The entries without a token, checked for every address.
  int UnindexedCount() const { return static_cast<int>(FUnindexedEnd); }

 private:
  // An entry as a bucket holds it, small and beside the others of its
  // bucket, its literal in the pool in the same order: a verdict reads a
  // few neighbouring cache lines, not one scattered string per candidate.
  struct TCandidate {
    std::uint32_t Index = 0;    // list order
    std::uint32_t Literal = 0;  // offset in FLiterals; for General the index in FGeneral
    std::uint16_t Length = 0;
    // Where the bucket's token begins in the literal: a match has the
    // literal that far before the token of the address, so one comparison
    // there decides. kNoToken for the unindexed entries.
    std::uint16_t TokenOffset = 0;
    std::uint8_t Shape = 0;     // TListEntry::TShape
    std::uint8_t Flags = 0;
  };
  static constexpr std::uint16_t kNoToken = 0xffff;
  struct TSlot {
    std::uint64_t Hash = 0;  // 0: empty
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
  };
  struct TBest {
    std::uint32_t Index;
    bool Exception = false;
  };
  void AddCandidate(const TListEntry& entry, std::uint32_t index, qsizetype tokenInPattern);
  const TSlot* Find(std::uint64_t hash) const;
  // token: where the bucket's token starts in the address (-1 unindexed).
  bool Matches(const TCandidate& candidate, QStringView address, QStringView rest, qsizetype token) const;
  // Lowers best to the first candidate of [begin, end) that matches.
  void Check(std::uint32_t begin, std::uint32_t end, QStringView address, QStringView rest, qsizetype token,
             TBest& best) const;

  int FEntryCount = 0;
  std::vector<TCandidate> FCandidates;  // the unindexed ones first, then bucket by bucket, each ascending
  std::uint32_t FUnindexedEnd = 0;
  std::vector<char16_t> FLiterals;
  std::vector<QString> FGeneral;        // patterns that need the walk
  std::vector<TSlot> FSlots;            // open addressing over token hashes
  // One bit per token hash (its low bits) that has a bucket: most of an
  // address's tokens have none, and this small table, unlike the slots,
  // stays in the processor's cache.
  std::vector<std::uint64_t> FTokenBits;
};

// The block list as the blocker holds it: the file's entries sorted without
// regard to letter case, duplicates (letter case ignored) dropped, the first
// kept.
QStringList SortedBlockList(const QStringList& entries);

using TCompiledListPtr = std::shared_ptr<const TCompiledList>;
