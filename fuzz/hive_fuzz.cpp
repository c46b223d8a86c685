// A hive file as the registry reads it. Whatever it accepts, every key and
// value it lists must be found again by its path and name, and it must write
// the content back in a form it reads again to the same content.
#include "fuzz_input.h"
#include "platform/registry.h"

namespace {
// The empty path is the root key, which a file may lack; the top-level keys
// are listed under it either way.
void CheckFindable(const TRegHiveData& data, const QString& key) {
  FUZZ_CHECK(key.isEmpty() || data.KeyExists(key));
  for (const QString& name : data.ValueNames(key)) FUZZ_CHECK(data.Value(key, name) != nullptr);
  for (const QString& child : data.SubKeyNames(key))
    CheckFindable(data, key.isEmpty() ? child : key + u'\\' + child);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString root = QStringLiteral("HKEY_CURRENT_USER");
  TRegHiveData hive;
  try {
    hive = TRegHiveData::Parse(InputBytes(data, size), root);
  } catch (const ERegistryParseError&) {
    return 0;
  }
  CheckFindable(hive, QString());
  const QByteArray written = hive.Serialize(root);
  FUZZ_CHECK(TRegHiveData::Parse(written, root).Serialize(root) == written);
  return 0;
}
