// The address and entry helpers that take text from files, the command line
// and the environment.
#include "fuzz_input.h"
#include "util/url_strings.h"

namespace {
void DecodeAll(const QByteArray& bytes, const QString& text) {
  try {
    UrlDecodeBytes(bytes);
  } catch (const EUrlDecodeError&) {
  }
  try {
    UrlDecode(text);
  } catch (const EUrlDecodeError&) {
  }
  try {
    FileUrlToPath(text);
  } catch (const EUrlDecodeError&) {
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = InputBytes(data, size);
  const QString text = QString::fromUtf8(bytes);
  DecodeAll(bytes, text);
  FUZZ_CHECK(UrlDecodeBytes(UrlEncodeBytes(bytes)) == bytes);
  FUZZ_CHECK(UrlDecode(UrlEncode(text)) == text);
  EntryName(text);
  EntryValue(text);
  const QString expanded = ExpandEnvironment(text);
  FUZZ_CHECK(expanded.size() <= 511 && (expanded.isEmpty() || !expanded.back().isHighSurrogate()));
  return 0;
}
