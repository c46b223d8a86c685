#include "integration/engine_info.h"

#include "integration/shared_registry.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
const QString kVersionValue = QStringLiteral("Version");
const QString kStartPageValue = QStringLiteral("Start Page");
}  // namespace

QString EngineVersion() {
  try {
    return ReadSharedString(Registry().LocalMachine(), RegistryPaths::kEngineKey, kVersionValue);
  } catch (const EVarkelionError&) {
    return {};
  }
}

void StoreEngineVersion(const QString& version) {
  if (EngineVersion() == version) return;
  Registry().LocalMachine().WriteString(RegistryPaths::kEngineKey, kVersionValue, version);
}

bool MenuHeightSupported() { return true; }

QString EngineStartPage() {
  try {
    return ReadSharedString(Registry().CurrentUser(), RegistryPaths::kEngineMainKey, kStartPageValue);
  } catch (const EVarkelionError&) {
    return {};
  }
}
