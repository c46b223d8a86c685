// An internet shortcut file (.url).
#include "fuzz_input.h"
#include "util/internet_shortcut.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString target = ShortcutTargetInText(InputBytes(data, size));
  FUZZ_CHECK(target == target.trimmed());
  return 0;
}
