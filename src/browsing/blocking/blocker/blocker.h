#pragma once

#include <QStringList>
#include <utility>

#include "browsing/blocking/compiled_list.h"
#include "browsing/engine/page_request.h"

// The address blocker: every http and https request of every page whose
// lower-cased address the block list blocks is answered with the empty
// image. It holds the list compiled (an immutable snapshot, replaced whole
// when the list changes), so a verdict copies nothing. Everything runs on
// the UI thread, where the engine asks its request filters.
class TBlocker : public TRequestFilter {
 public:
  TBlocker();
  ~TBlocker() override;
  TBlocker(const TBlocker&) = delete;
  TBlocker& operator=(const TBlocker&) = delete;

  // The file's entries; sorted, duplicates dropped, compiled.
  void SetList(const QStringList& entries);
  // The list as the dialog shows it: sorted, duplicates dropped.
  const QStringList& List() const { return FList; }

  // On: the blocker is one of the process' request filters.
  void SetEnabled(bool on);
  bool Enabled() const { return FEnabled; }

  // The requests answered with the image since start (or since the last
  // take, which hands the count over to the stored total).
  int BlockedCount() const { return FBlockedCount; }
  int TakeBlockedCount() { return std::exchange(FBlockedCount, 0); }

  TRequestVerdict Verdict(const TPageRequest& request) const override;

 private:
  QStringList FList;
  TCompiledListPtr FCompiled = std::make_shared<const TCompiledList>(QStringList());
  bool FEnabled = false;
  mutable int FBlockedCount = 0;
};

// The process' blocker.
TBlocker& Blocker();
