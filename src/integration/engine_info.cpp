#include "integration/engine_info.h"

#include "integration/shared_registry.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
const QString kVersionValue = QStringLiteral("Version");
const QString kStartPageValue = QStringLiteral("Start Page");
}  // namespace

QString EngineVersion() {
  return ReadSharedString(Registry().LocalMachine(), RegistryPaths::kEngineKey, kVersionValue);
}

void StoreEngineVersion(const QString& version) {
  if (EngineVersion() == version) return;
  Registry().LocalMachine().WriteString(RegistryPaths::kEngineKey, kVersionValue, version);
}

bool MenuHeightSupported() { return true; }

QString EngineStartPage() {
  return ReadSharedString(Registry().CurrentUser(), RegistryPaths::kEngineMainKey, kStartPageValue);
}

void InstallEngineStartPage(const QString& address) {
  TRegHive& hive = Registry().CurrentUser();
  if (hive.ValueExists(RegistryPaths::kEngineMainKey, kStartPageValue)) return;
  hive.WriteString(RegistryPaths::kEngineMainKey, kStartPageValue, address);
}
