#include "shell/startup/hive_damage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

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
}  // namespace

void ShowHiveDamageOnceTheLoopRuns() {
  SetHiveDamageListener([](const THiveDamage& damage) {
    QTimer::singleShot(0, QCoreApplication::instance(), [damage] { ReportError(HiveDamageMessage(damage)); });
  });
}
