/*
 * Holds the block list twice, sorted for display and compiled for matching, with SetList replacing
 * both together. SetEnabled adds the object to the engine's request filters or removes it, and
 * Verdict counts the requests it blocks.
 */
#include "browsing/blocking/blocker/blocker.h"

// The filters' registry is made before the blocker, so it outlives it.
TBlocker::TBlocker() { TRequestFilters::Remove(this); }

TBlocker::~TBlocker() { TRequestFilters::Remove(this); }

void TBlocker::SetList(const QStringList& entries) {
  FList = SortedBlockList(entries);
  FCompiled = std::make_shared<const TCompiledList>(FList);
}

void TBlocker::SetEnabled(bool on) {
  FEnabled = on;
  if (on)
    TRequestFilters::Add(this);
  else
    TRequestFilters::Remove(this);
}

TRequestVerdict TBlocker::Verdict(const TPageRequest& request) const {
  const QString address = LowerCasedAddress(request.Address);
  // Other schemes pass here, so an entry that spells out such a scheme blocks nothing.
  if (AfterWebScheme(address).isNull()) return TRequestVerdict::Allow;
  if (FCompiled->Verdict(address) != TListVerdict::Blocked) return TRequestVerdict::Allow;
  ++FBlockedCount;
  return TRequestVerdict::EmptyImage;
}

TBlocker& Blocker() {
  static TBlocker blocker;
  return blocker;
}
