// Hosts files and adblock-style lists taken into the block list: only
// plain host entries come out, and each blocks the address it names.
#include "browsing/blocking/compiled_list.h"
#include "browsing/blocking/rule_import.h"
#include "fuzz_input.h"
#include "util/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TRuleImport import = ImportBlockRules(DecodeText(InputBytes(data, size)));
  FUZZ_CHECK(import.SkippedLines >= 0);
  const TCompiledList compiled(SortedBlockList(import.Entries));
  for (const QString& entry : import.Entries) {
    FUZZ_CHECK(!entry.isEmpty() && entry == entry.toLower());
    FUZZ_CHECK(!entry.contains(u'?') && !entry.contains(u'$') && entry.lastIndexOf(u'*') <= 0);
    if (!entry.startsWith(u'*')) FUZZ_CHECK(compiled.Verdict(QStringLiteral("http://") + entry) == TListVerdict::Blocked);
  }
  return 0;
}
