#include "browsing/page_options/ie_options.h"

#include "browsing/page_options/settings_announcements.h"
#include "integration/shared_registry.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
const QString kKey = QString::fromLatin1(RegistryPaths::kEngineMainKey);
const QString kYes = QStringLiteral("yes");
const QString kNo = QStringLiteral("no");

QString ValueName(TPageOption option) {
  switch (option) {
    case TPageOption::Images: return QStringLiteral("Display Inline Images");
    case TPageOption::Videos: return QStringLiteral("Display Inline Videos");
    case TPageOption::Sounds: return QStringLiteral("Play_Background_Sounds");
    case TPageOption::Animations: return QStringLiteral("Play_Animations");
    case TPageOption::DisableScriptDebugger: return QStringLiteral("Disable Script Debugger");
  }
  return {};
}

bool DefaultOf(TPageOption option) { return option != TPageOption::DisableScriptDebugger; }
}  // namespace

bool TIEOptions::Get(TPageOption option) const {
  if (!FHive.ValueExists(kKey, ValueName(option))) return DefaultOf(option);
  return ReadSharedString(FHive, kKey, ValueName(option)) == kYes;
}

bool TIEOptions::Set(TPageOption option, bool on) {
  const bool present = FHive.ValueExists(kKey, ValueName(option));
  if (present && ReadSharedString(FHive, kKey, ValueName(option)) == (on ? kYes : kNo)) return false;
  FHive.WriteString(kKey, ValueName(option), on ? kYes : kNo);
  return true;
}

TPageOptionValues TIEOptions::Values() const {
  return {Get(TPageOption::Images), Get(TPageOption::Videos), Get(TPageOption::Sounds), Get(TPageOption::Animations)};
}

void TIEOptions::Announce() { AnnounceSettingsChange(FHive); }
