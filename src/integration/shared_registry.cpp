/*
 * Reads a registry string, turning a missing value or a thrown EVarkelionError into empty text.
 */
#include "integration/shared_registry.h"

#include "platform/registry.h"

QString ReadSharedString(TRegHive& hive, const QString& key, const QString& name) {
  try {
    return hive.ReadString(key, name).value_or(QString());
  } catch (const EVarkelionError&) {
    return {};
  }
}
