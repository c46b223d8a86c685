// The program's arguments: the input split at NUL bytes, one argument each.
#include <QStringList>

#include "fuzz_input.h"
#include "shell/startup/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QStringList arguments;
  for (const QByteArray& argument : InputBytes(data, size).split('\0'))
    arguments.append(QString::fromUtf8(argument));
  const TCommandLine asked = ParseCommandLine(arguments);
  AbsoluteIfRelativeFile(asked.StartAddress);
  FUZZ_CHECK(ParseCommandLine(arguments, true).StartAddress.isEmpty());
  return 0;
}
