// A file name a server or a page suggests for a download. Whatever it is,
// the name written to disk stays a plain, short, visible name in the folder.
#include <QFile>

#include "browsing/engine/download_names.h"
#include "fuzz_input.h"

namespace {
bool IsPlainName(const QString& name) {
  if (name.isEmpty() || name.startsWith(u'.') || name.startsWith(u' ') || name.endsWith(u'.') || name.endsWith(u' '))
    return false;
  if (name.contains(u'/') || name.contains(u'\\')) return false;
  for (const QChar c : name)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return false;
  return QFile::encodeName(name).size() <= 225;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString suggested = QString::fromUtf8(InputBytes(data, size));
  const QString name = SafeFileName(suggested);
  FUZZ_CHECK(IsPlainName(name));
  FUZZ_CHECK(SafeFileName(name) == name);
  FUZZ_CHECK(IsPlainName(PageFileName(suggested, suggested)));
  return 0;
}
