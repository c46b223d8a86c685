#include "browsing/page_options/work_offline.h"

#include <QStringList>

#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
const QString kKey = QString::fromLatin1(RegistryPaths::kInternetSettingsKey);
const QString kValue = QStringLiteral("WorkOffline");
}  // namespace

bool IsWorkingOffline(TRegHive& hive) {
  try {
    const std::optional<TRegValue> value = hive.Value(kKey, kValue);
    return value && value->Type == TRegValueType::DWord && value->DWord != 0;
  } catch (const EVarkelionError&) {
    return false;
  }
}

void SetWorkingOffline(TRegHive& hive, bool offline) { hive.WriteDWord(kKey, kValue, offline ? 1 : 0); }

bool NeedsNetwork(const QString& scheme) {
  static const QStringList network = {"http", "https", "ftp", "ws", "wss"};
  return network.contains(scheme.toLower());
}
