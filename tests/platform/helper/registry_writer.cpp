// Writes many values into one hive file, for the test of two processes
// writing the same hive at once:
//   registry_writer <hive file> <value name prefix> <count>
#include <cstdio>
#include <cstdlib>

#include "platform/registry.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: registry_writer <hive file> <prefix> <count>\n", stderr);
    return 2;
  }
  TRegHive hive(QString::fromLocal8Bit(argv[1]), "HKEY_CURRENT_USER");
  const QString prefix = QString::fromLocal8Bit(argv[2]);
  const int count = std::atoi(argv[3]);
  try {
    for (int i = 0; i < count; ++i)
      hive.WriteString("Software\\Concurrent", prefix + QString::number(i), QString::number(i));
  } catch (const EVarkelionError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
