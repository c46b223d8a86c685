#pragma once

#include "address/completion_source.h"

class THistoryStore;

// The visited pages as the address box's completion: those whose address
// begins with the text typed, most visited first.
class THistoryCompletionSource : public TCompletionSource {
 public:
  explicit THistoryCompletionSource(THistoryStore& history) : FHistory(history) {}
  QList<TCompletionEntry> Complete(const QString& typed, int limit) const override;

 private:
  THistoryStore& FHistory;
};
