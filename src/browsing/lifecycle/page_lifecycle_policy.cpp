#include "browsing/lifecycle/page_lifecycle_policy.h"

namespace {
// A page in use: freezing it would stop what the person is waiting for.
bool InUse(const TPageFacts& page) {
  const TPageActivity& activity = page.Activity;
  return activity.Audible || activity.Downloading || activity.DialogOpen || page.Loading || page.PermissionAsked;
}
}  // namespace

QList<TPageLifecycle> TPageLifecyclePolicy::Targets(const QList<TPageFacts>& pages, qint64 nowMs) const {
  const bool memoryShort = MemoryShort();
  QList<TPageLifecycle> targets;
  targets.reserve(pages.size());
  for (const TPageFacts& page : pages) targets.append(Resting(page, nowMs, memoryShort));
  if (!memoryShort) return targets;
  qsizetype oldest = -1;
  for (qsizetype i = 0; i < pages.size(); ++i) {
    if (!MayDiscard(pages[i], targets[i])) continue;
    if (oldest < 0 || pages[i].HiddenSinceMs < pages[oldest].HiddenSinceMs) oldest = i;
  }
  if (oldest >= 0) targets[oldest] = TPageLifecycle::Discarded;
  return targets;
}

bool TPageLifecyclePolicy::MemoryShort() const {
  if (FSettings.LowMemoryPercent <= 0) return false;
  const std::optional<TMemoryFigures> figures = FMemory.Figures();
  return figures && figures->AvailableBytes * 100 < figures->TotalBytes * FSettings.LowMemoryPercent;
}

// The state before any discard. While memory is short a hidden page is
// frozen without waiting: the engine finds a discard safe only for a page
// that is frozen already.
TPageLifecycle TPageLifecyclePolicy::Resting(const TPageFacts& page, qint64 nowMs, bool memoryShort) const {
  if (page.Shown) return TPageLifecycle::Active;
  // The engine brings a discarded page back only by loading it again, which
  // waits until the person comes to it.
  if (page.Current == TPageLifecycle::Discarded) return TPageLifecycle::Discarded;
  if (InUse(page) || page.Activity.LowestSafe == TPageLifecycle::Active) return TPageLifecycle::Active;
  const bool freezing = FSettings.FreezeAfterMs > 0 || memoryShort;
  const bool hiddenLongEnough = memoryShort || nowMs - page.HiddenSinceMs >= FSettings.FreezeAfterMs;
  return freezing && hiddenLongEnough ? TPageLifecycle::Frozen : TPageLifecycle::Active;
}

// A frozen page may go when nothing holds it and the engine finds a discard
// safe (it does not for a page with form input a reload would lose).
bool TPageLifecyclePolicy::MayDiscard(const TPageFacts& page, TPageLifecycle resting) {
  return resting == TPageLifecycle::Frozen && page.Current == TPageLifecycle::Frozen &&
         page.Activity.LowestSafe == TPageLifecycle::Discarded;
}
