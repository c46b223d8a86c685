// A script file another program registered for the Tools menu.
#include "fuzz_input.h"
#include "integration/tools_extensions.h"
#include "util/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString code = CutExtensionScript(DecodeText(InputBytes(data, size)));
  FUZZ_CHECK(code.size() <= qsizetype(size) * 2 + 1);
  return 0;
}
