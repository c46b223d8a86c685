// A KelionGroup file: its entries keep the promises the group code relies on.
#include <QSet>

#include "fuzz_input.h"
#include "groups/kelion_group_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QSet<QString> names;
  for (const auto& [name, address] : ParseKelionGroupText(InputBytes(data, size))) {
    FUZZ_CHECK(!name.isEmpty() && name == name.trimmed());
    FUZZ_CHECK(!names.contains(name.toCaseFolded()));
    FUZZ_CHECK(address.size() <= 2047);
    names.insert(name.toCaseFolded());
  }
  return 0;
}
