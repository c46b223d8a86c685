// The version page's answer: whatever a server sends, an address to open is
// a web address or nothing.
#include <QUrl>

#include "fuzz_input.h"
#include "integration/version_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<TVersionReply> reply = ParseVersionReply(InputBytes(data, size));
  if (!reply || reply->VersionUrl.isEmpty()) return 0;
  const QString scheme = QUrl(reply->VersionUrl).scheme();
  FUZZ_CHECK(scheme == "http" || scheme == "https");
  return 0;
}
