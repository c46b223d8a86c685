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

  int EntryCount() const { return static_cast<int>(FEntries.size()); }
  // The entries without a token, checked for every address.
  int UnindexedCount() const { return static_cast<int>(FUnindexed.size()); }

 private:
  struct TSlot {
    std::uint64_t Hash = 0;  // 0: empty
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
  };
  const TSlot* Find(std::uint64_t hash) const;
  // Lowers best to the index of the first entry of [begin, end) that matches.
  void Check(const std::uint32_t* begin, const std::uint32_t* end, QStringView address, std::uint32_t& best) const;

  std::vector<TListEntry> FEntries;         // in list order
  std::vector<std::uint32_t> FCandidates;   // entry indices, bucket by bucket, each bucket ascending
  std::vector<TSlot> FSlots;                // open addressing over token hashes
  std::vector<std::uint32_t> FUnindexed;    // ascending
};

// The block list as the blocker holds it: the file's entries sorted without
// regard to letter case, duplicates (letter case ignored) dropped, the first
// kept.
QStringList SortedBlockList(const QStringList& entries);

using TCompiledListPtr = std::shared_ptr<const TCompiledList>;
