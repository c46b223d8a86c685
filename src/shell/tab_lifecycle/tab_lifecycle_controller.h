#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "browsing/lifecycle/page_lifecycle_policy.h"
#include "core/thread_timer.h"

class TBrowserTab;
class TTabManager;

// Now and then, on the UI thread, puts each tab's page into the state the
// lifecycle rules ask for: hidden pages are frozen after a while and, when
// memory is short, discarded. It notes when each tab was last hidden. A tab
// without an engine page is passed over. A tab coming to the front needs
// nothing from it: its control wakes the page before it is drawn.
class TTabLifecycleController : public QObject {
 public:
  // Milliseconds from any fixed start, never going back.
  using TClock = std::function<qint64()>;

  TTabLifecycleController(TTabManager& tabs, TPageLifecycleSettings settings, std::unique_ptr<TMemoryStatus> memory,
                          TClock clock, QObject* parent = nullptr);

  // Checks every tab at once, then again at every tick of the timer.
  void Start();
  void Check();

 private:
  // How often the tabs are checked: often enough that a page is frozen soon
  // after its time, seldom enough to cost nothing.
  int CheckIntervalMs() const;
  TPageFacts Facts(TBrowserTab* tab, qint64 nowMs);
  void FrontChanged(TBrowserTab* tab);

  TTabManager& FTabs;
  std::unique_ptr<TMemoryStatus> FMemory;
  TPageLifecyclePolicy FPolicy;
  TClock FClock;
  TVKThreadTimer FTimer;
  // When each hidden tab was hidden; a shown tab has no entry.
  QHash<const TBrowserTab*, qint64> FHiddenSince;
  QPointer<TBrowserTab> FFront;
};
