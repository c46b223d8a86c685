// A hive file as the registry reads it. Whatever it accepts, it must write
// back in a form it reads again to the same content.
#include "fuzz_input.h"
#include "platform/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString root = QStringLiteral("HKEY_CURRENT_USER");
  QByteArray written;
  try {
    written = TRegHiveData::Parse(InputBytes(data, size), root).Serialize(root);
  } catch (const ERegistryParseError&) {
    return 0;
  }
  FUZZ_CHECK(TRegHiveData::Parse(written, root).Serialize(root) == written);
  return 0;
}
