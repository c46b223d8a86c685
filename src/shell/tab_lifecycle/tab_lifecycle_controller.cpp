#include "shell/tab_lifecycle/tab_lifecycle_controller.h"

#include <algorithm>

#include "browsing/tab/browser_tab.h"
#include "browsing/tab/permission_bar.h"
#include "shell/tab_manager/tab_manager.h"

TTabLifecycleController::TTabLifecycleController(TTabManager& tabs, TPageLifecycleSettings settings,
                                                 std::unique_ptr<TMemoryStatus> memory, TClock clock,
                                                 QObject* parent)
    : QObject(parent), FTabs(tabs), FMemory(std::move(memory)), FPolicy(settings, *FMemory),
      FClock(std::move(clock)) {
  FTimer.SetThreadPriority(TThreadPriority::Lower);
  FTimer.SetInterval(CheckIntervalMs());
  FTimer.OnTimer = [this] { Check(); };
  connect(&tabs, &TTabManager::ActivePageChanged, this, &TTabLifecycleController::FrontChanged);
  connect(&tabs, &TTabManager::PageRemoved, this, [this](TBrowserTab* tab) { FHiddenSince.remove(tab); });
  FFront = tabs.GetActivePage();
}

void TTabLifecycleController::Start() {
  Check();
  FTimer.SetEnabled(true);
}

int TTabLifecycleController::CheckIntervalMs() const {
  const qint64 freezeAfter = FPolicy.Settings().FreezeAfterMs;
  if (freezeAfter <= 0) return 10000;
  return static_cast<int>(std::clamp<qint64>(freezeAfter / 10, 1000, 10000));
}

// The tab that leaves the front is hidden from this moment, not from the
// next check.
void TTabLifecycleController::FrontChanged(TBrowserTab* tab) {
  if (FFront && FFront != tab) FHiddenSince.insert(FFront, FClock());
  FFront = tab;
}

void TTabLifecycleController::Check() {
  const qint64 now = FClock();
  QList<TBrowserTab*> tabs;
  QList<TPageFacts> facts;
  for (TBrowserTab* tab : FTabs.Pages()) {
    if (!tab->Browser() || tab->Closing) continue;
    tabs.append(tab);
    facts.append(Facts(tab, now));
  }
  const QList<TPageLifecycle> targets = FPolicy.Targets(facts, now);
  for (qsizetype i = 0; i < tabs.size(); ++i) {
    if (targets[i] != facts[i].Current) tabs[i]->Browser()->Control()->SetLifecycle(targets[i]);
  }
}

TPageFacts TTabLifecycleController::Facts(TBrowserTab* tab, qint64 nowMs) {
  const TWebBrowser* control = tab->Browser()->Control();
  TPageFacts facts;
  facts.Shown = FTabs.IsActiveTab(tab) || tab->isVisible();
  if (facts.Shown) {
    FHiddenSince.remove(tab);
  } else {
    auto since = FHiddenSince.constFind(tab);
    if (since == FHiddenSince.cend()) since = FHiddenSince.insert(tab, nowMs);
    facts.HiddenSinceMs = *since;
  }
  facts.Current = control->Lifecycle();
  facts.Activity = control->Activity();
  facts.Loading = control->Busy();
  facts.PermissionAsked = tab->PermissionBar() && tab->PermissionBar()->PendingCount() > 0;
  return facts;
}
