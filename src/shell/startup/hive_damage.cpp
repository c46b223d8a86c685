#include "shell/startup/hive_damage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <utility>
#include <vector>

#include "core/error_boundary.h"
#include "platform/registry.h"
#include "settings/language.h"

namespace {
QString HiveDamageMessage(const THiveDamage& damage) {
  const bool kept = !damage.Copy.isEmpty();
  QString text = Language().GetText("MAIN", kept ? "HiveDamagedKept" : "HiveDamagedNotMoved");
  text.replace(QStringLiteral("%file"), QDir::toNativeSeparators(damage.File));
  text.replace(QStringLiteral("%reason"), damage.Reason);
  if (kept) text.replace(QStringLiteral("%copy"), QDir::toNativeSeparators(damage.Copy));
  return text;
}

std::vector<THiveDamage>& KeptDamage() {
  static std::vector<THiveDamage> kept;
  return kept;
}

void ShowOnceTheLoopRuns(const THiveDamage& damage) {
  QTimer::singleShot(0, QCoreApplication::instance(), [damage] { ReportError(HiveDamageMessage(damage)); });
}
}  // namespace

void ShowHiveDamageOnceTheLoopRuns() {
  for (const THiveDamage& damage : std::exchange(KeptDamage(), {})) ShowOnceTheLoopRuns(damage);
  SetHiveDamageListener(ShowOnceTheLoopRuns);
}

void KeepHiveDamageForLater() {
  SetHiveDamageListener([](const THiveDamage& damage) { KeptDamage().push_back(damage); });
}
