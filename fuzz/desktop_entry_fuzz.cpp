// A desktop entry file of another application, and the command its Exec
// template gives for a file.
#include "fuzz_input.h"
#include "integration/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto entry = ParseDesktopEntry(InputBytes(data, size));
  if (!entry) return 0;
  entry->Handles(QStringLiteral("text/html"));
  const QStringList arguments = DesktopExecArguments(entry->Exec, QStringLiteral("/tmp/a \"b\" %f.htm"));
  FUZZ_CHECK(arguments.isEmpty() || !arguments.first().isEmpty());
  return 0;
}
