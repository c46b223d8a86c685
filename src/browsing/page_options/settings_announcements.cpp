#include "browsing/page_options/settings_announcements.h"

#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
const QString kKey = QString::fromLatin1(RegistryPaths::kInternetSettingsKey);
const QString kValue = QStringLiteral("Announcements");

quint32 StoredCount(const TRegHiveData& data) {
  const TRegValue* value = data.Value(kKey, kValue);
  return value && value->Type == TRegValueType::DWord ? value->DWord : 0;
}
}  // namespace

// Read and written under the hive's one lock, so two processes announcing at
// once both count.
void AnnounceSettingsChange(TRegHive& hive) {
  hive.Update([](TRegHiveData& data) { data.SetValue(kKey, kValue, TRegValue::FromDWord(StoredCount(data) + 1)); });
}

TSettingsAnnouncements::TSettingsAnnouncements(TRegHive& hive, QObject* parent)
    : QObject(parent), FHive(hive) {
  FSeen = Count();
  FTimer.setInterval(kPollMs);
  connect(&FTimer, &QTimer::timeout, this, &TSettingsAnnouncements::Check);
  FTimer.start();
}

void TSettingsAnnouncements::Check() {
  const quint32 count = Count();
  if (count == FSeen) return;
  FSeen = count;
  Q_EMIT Announced();
}

// A hive that cannot be read announces nothing.
quint32 TSettingsAnnouncements::Count() const {
  try {
    const std::optional<TRegValue> value = FHive.Value(kKey, kValue);
    return value && value->Type == TRegValueType::DWord ? value->DWord : FSeen;
  } catch (const EVarkelionError&) {
    return FSeen;
  }
}
