#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <random>

#include "cleanup/wipe_method.h"

// Overwrites the content of open files pass by pass. One wiper owns one
// overwriter, so one buffer serves every file and pass: it is filled once per
// pass (only as far as the file needs) and written from its start in large
// chunks. Its size is a multiple of three, so a three-byte pattern runs on
// unbroken across the chunks.
class TOverwriter {
 public:
  static constexpr qsizetype kBufferSize = 3 * 256 * 1024;

  // stop is the wiper's termination request, read between passes and chunks.
  TOverwriter(TWipeMethod method, const std::atomic_bool& stop);

  // Overwrites the whole length of fd (a regular file open for writing) by
  // the method's passes, each forced to the disk before the next. A stop
  // request ends a normal file's overwrite as a failure; a final file skips
  // ahead to its last pass instead and then gets one zero byte appended, so
  // that the engine never finds it half written. Then the file's times go
  // back to 1 January 1980, local time. False when a write failed or a stop
  // cut it short.
  bool Overwrite(int fd, qint64 size, bool finalFile);

 private:
  void Fill(const TPassPattern& pattern, qint64 size);
  bool WritePass(int fd, qint64 size, bool stoppable);

  TWipeMethod FMethod;
  const std::atomic_bool& FStop;
  QByteArray FBuffer;
  std::mt19937_64 FRandom;
};

// The time every wiped file is stamped with: 1 January 1980, 00:00 local time.
qint64 WipedFileTime();
