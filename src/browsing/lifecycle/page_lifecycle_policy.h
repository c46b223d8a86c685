#pragma once

#include <QList>

#include "browsing/lifecycle/memory_status.h"
#include "browsing/lifecycle/page_lifecycle.h"

// One page as the rules see it at a moment.
struct TPageFacts {
  // Shown in the window (or the window's front page): always Active.
  bool Shown = false;
  // The clock's reading (ms) when it was last hidden; read only when hidden.
  qint64 HiddenSinceMs = 0;
  TPageLifecycle Current = TPageLifecycle::Active;
  TPageActivity Activity;
  bool Loading = false;
  // A feature request of the page waits for the person's answer.
  bool PermissionAsked = false;
};

struct TPageLifecycleSettings {
  // A page hidden this long is frozen; 0 never freezes.
  qint64 FreezeAfterMs = 5 * 60 * 1000;
  // Memory is short while the available part is below this share of the
  // whole (percent); then hidden pages are discarded. 0 never discards.
  int LowMemoryPercent = 5;
};

// Decides the state each page should be in. Pages hidden for a while are
// frozen: they cost no processor time, and come back at once, as they
// were. Only when memory is short is a page discarded: every hidden page is
// frozen then without waiting, and the frozen page hidden longest is
// discarded, one at a time (each check sees what the last discard gave
// back). A discarded page costs a reload, and its scroll position and
// script state are lost, so it is the last resort. A page that plays
// sound, runs a download, asks for a feature, shows a dialog or is loading
// stays Active, as does every page the engine itself does not find safe to
// freeze; one the engine does not find safe to discard (form input) stays
// frozen. A discarded page stays so until it is shown.
class TPageLifecyclePolicy {
 public:
  TPageLifecyclePolicy(TPageLifecycleSettings settings, const TMemoryStatus& memory)
      : FSettings(settings), FMemory(memory) {}

  const TPageLifecycleSettings& Settings() const { return FSettings; }

  // The state for each page, in the order given.
  QList<TPageLifecycle> Targets(const QList<TPageFacts>& pages, qint64 nowMs) const;

 private:
  bool MemoryShort() const;
  TPageLifecycle Resting(const TPageFacts& page, qint64 nowMs, bool memoryShort) const;
  static bool MayDiscard(const TPageFacts& page, TPageLifecycle resting);

  TPageLifecycleSettings FSettings;
  const TMemoryStatus& FMemory;
};
