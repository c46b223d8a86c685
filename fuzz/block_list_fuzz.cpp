// The block list as a file: parsed, sorted, compiled. The compiled list
// gives every address the verdict the plain walk of the list gives.
#include <algorithm>

#include "browsing/blocking/compiled_list.h"
#include "fuzz_input.h"
#include "settings/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList sorted = SortedBlockList(ParseListText(InputBytes(data, size)));
  const TCompiledList compiled(sorted);
  QStringList addresses{QStringLiteral("http://ads.example.com/banner.gif"), QStringLiteral("https://a/b?c=d")};
  for (qsizetype i = 0; i < std::min<qsizetype>(sorted.size(), 16); ++i) {
    const QString entry = sorted[i].toLower();
    addresses << QStringLiteral("http://") + entry << QStringLiteral("https://x.") + entry << entry;
  }
  for (const QString& address : addresses) FUZZ_CHECK(compiled.Verdict(address) == MatchList(sorted, address));
  return 0;
}
