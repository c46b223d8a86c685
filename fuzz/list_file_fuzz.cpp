// A list file (*.dat) and the name=value lists kept in such files.
#include "fuzz_input.h"
#include "settings/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList list = ParseListText(InputBytes(data, size));
  FUZZ_CHECK(ParseListText(FormatListText(list)) == list);
  const TNameValueList entries(list);
  for (const QString& name : entries.Names())
    FUZZ_CHECK(name.isEmpty() || entries.IndexOfName(name) >= 0);
  return 0;
}
