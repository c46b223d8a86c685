// A KelionGroup file: its entries keep the promises the group code relies on,
// and writing them back into the same text reads back the same entries.
#include <QSet>

#include "fuzz_input.h"
#include "groups/kelion_group_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QSet<QString> names;
  const QByteArray bytes = InputBytes(data, size);
  const TKelionGroupEntries entries = ParseKelionGroupText(bytes);
  for (const auto& [name, address] : entries) {
    FUZZ_CHECK(!name.isEmpty() && name == name.trimmed());
    FUZZ_CHECK(!names.contains(name.toCaseFolded()));
    FUZZ_CHECK(address.size() <= 2047);
    names.insert(name.toCaseFolded());
  }
  FUZZ_CHECK(ParseKelionGroupText(FormatKelionGroupText(bytes, entries)) == entries);
  return 0;
}
