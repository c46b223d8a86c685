// The user's MIME defaults as other programs leave them: taking a type and
// giving it back keep every line that is not that type's.
#include "fuzz_input.h"
#include "integration/mime_apps_list.h"
#include "util/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = DecodeText(InputBytes(data, size));
  const QString group = QStringLiteral("Default Applications");
  const QString type = QStringLiteral("x-scheme-handler/http");
  const QString ours = QStringLiteral("varkelion.desktop");
  TMimeAppsList list(text);
  const QStringList before = list.Applications(group, type);
  list.Prefer(group, type, ours);
  FUZZ_CHECK(list.First(group, type) == ours);
  TMimeAppsList reread(list.Text());
  FUZZ_CHECK(reread.First(group, type) == ours);
  reread.Remove(group, type, ours);
  QStringList others = before;
  others.removeAll(ours);
  FUZZ_CHECK(reread.Applications(group, type) == others);
  return 0;
}
