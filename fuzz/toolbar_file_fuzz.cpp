// The toolbar's layout file (toolbar.dat): whatever it holds, the bar gets
// every button exactly once, and writing the bar reads back the same bar.
#include <QSet>

#include "fuzz_input.h"
#include "settings/list_file.h"
#include "settings/toolbar_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TToolbarLayout layout = ToolbarFromLines(ParseToolbarText(ParseListText(InputBytes(data, size))));
  QSet<int> buttons;
  int count = 0;
  for (const TToolbarPosition& item : layout) {
    if (item.Id == kLayoutDivider) continue;
    FUZZ_CHECK(item.Id >= 0 && item.Id < kLayoutButtonCount);
    buttons.insert(item.Id);
    ++count;
  }
  FUZZ_CHECK(count == kLayoutButtonCount && buttons.size() == kLayoutButtonCount);
  FUZZ_CHECK(ToolbarFromLines(ToolbarLines(layout)) == layout);
  return 0;
}
