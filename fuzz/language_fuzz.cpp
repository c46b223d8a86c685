// A language file, and the lookups a window's translation makes in it.
#include "fuzz_input.h"
#include "settings/language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TStringLoader loader = TStringLoader::FromBytes(InputBytes(data, size));
  loader.SetCurrentSection(QStringLiteral("MAIN"));
  for (const QString& value : {QStringLiteral("__Caption"), QStringLiteral("~~OK"), QStringLiteral("__")})
    loader.TranslatedText(value);
  const QString text = loader.GetGlobalText(QStringLiteral("Cancel"));
  ShortHint(text);
  LongHint(text);
  return 0;
}
