#include "shell/open_tabs/save_scheduler.h"

#include "settings/options.h"

TSaveScheduler::TSaveScheduler(TClock clock, std::function<void()> save, QObject* parent)
    : QObject(parent),
      FClock(std::move(clock)),
      FSave(std::move(save)),
      FTimer(this),
      FChangeTimer(this),
      FStartupMode(Options().GetStr(TStrOption::StartupMode)) {
  FTimer.SetInterval(kIntervalMs);
  FTimer.OnTimer = [this] { Tick(); };
  FChangeTimer.SetInterval(kChangeDelayMs);
  FChangeTimer.OnTimer = [this] { ChangeTick(); };
}

void TSaveScheduler::Start() {
  FLastInput = FClock();
  FSuspended = false;
  FStopped = false;
  FTimer.SetEnabled(true);
}

void TSaveScheduler::Stop() {
  FSuspended = false;
  FStopped = true;
  FTimer.SetEnabled(false);
  FChangeTimer.SetEnabled(false);
  FChangedAt = QDateTime();
}

void TSaveScheduler::InputSeen() {
  FLastInput = FClock();
  if (!FSuspended) return;
  FSuspended = false;
  FTimer.SetEnabled(true);
}

void TSaveScheduler::Tick() {
  if (!FLastInput.isValid() || FLastInput.msecsTo(FClock()) > kIdleMs) {
    FSuspended = true;
    FTimer.SetEnabled(false);
    return;
  }
  Save();
}

void TSaveScheduler::TabsChanged() {
  if (FStopped || ChangePending() || FStartupMode != QLatin1StringView("Last")) return;
  FChangedAt = FClock();
  FChangeTimer.SetEnabled(true);
}

void TSaveScheduler::ChangeTick() {
  if (ChangePending() && FChangedAt.msecsTo(FClock()) >= kChangeDelayMs) Save();
}

void TSaveScheduler::Save() {
  FChangedAt = QDateTime();
  FChangeTimer.SetEnabled(false);
  if (FStartupMode == QLatin1StringView("Last") && FSave) FSave();
}
