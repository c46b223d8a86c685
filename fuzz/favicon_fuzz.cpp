// A site's icon file: any bytes give a 16-pixel picture or none.

#include "browsing/favicons/favicon_lookup.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QImage picture = DecodeFavIcon(InputBytes(data, size));
  FUZZ_CHECK(picture.isNull() || picture.width() == 16 || picture.height() == 16);
  return 0;
}
