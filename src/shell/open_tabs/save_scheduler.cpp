#include "shell/open_tabs/save_scheduler.h"

#include "settings/options.h"

TSaveScheduler::TSaveScheduler(TClock clock, std::function<void()> save, QObject* parent)
    : QObject(parent),
      FClock(std::move(clock)),
      FSave(std::move(save)),
      FTimer(this),
      FStartupMode(Options().GetStr(TStrOption::StartupMode)) {
  FTimer.SetInterval(kIntervalMs);
  FTimer.OnTimer = [this] { Tick(); };
}

void TSaveScheduler::Start() {
  FLastInput = FClock();
  FSuspended = false;
  FTimer.SetEnabled(true);
}

void TSaveScheduler::Stop() {
  FSuspended = false;
  FTimer.SetEnabled(false);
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
  if (FStartupMode == QLatin1StringView("Last") && FSave) FSave();
}
