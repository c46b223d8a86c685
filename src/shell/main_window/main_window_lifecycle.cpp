// Pages of tabs that are not shown are frozen after a while and discarded
// when memory is short.
#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "settings/options.h"
#include "shell/main_window/main_window.h"
#include "shell/tab_lifecycle/tab_lifecycle_controller.h"

namespace {
TPageLifecycleSettings LifecycleSettingsFromOptions() {
  TPageLifecycleSettings settings;
  settings.FreezeAfterMs = qint64(std::max(0, Options().GetInt(TIntOption::FreezeHiddenAfter))) * 1000;
  settings.LowMemoryPercent = std::clamp(Options().GetInt(TIntOption::DiscardBelowMemory), 0, 100);
  return settings;
}
}  // namespace

void TfrmMain::BuildPageLifecycle() {
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  FPageLifecycle = new TTabLifecycleController(*FTabs, LifecycleSettingsFromOptions(),
                                               std::make_unique<TProcMemoryStatus>(),
                                               [started] { return started->elapsed(); }, this);
  FPageLifecycle->Start();
}
