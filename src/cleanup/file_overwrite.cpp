#include "cleanup/file_overwrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
// Writes the whole range, taking short writes and interruptions in its stride;
// a write that writes nothing is a failure.
bool WriteAt(int fd, const char* data, qint64 length, qint64 offset) {
  while (length > 0) {
    const ssize_t written = pwrite(fd, data, static_cast<size_t>(length), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    length -= written;
    offset += written;
  }
  return true;
}

bool SetTimes(int fd, qint64 seconds) {
  const timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
  return futimens(fd, times) == 0;
}
}  // namespace

qint64 WipedFileTime() { return QDateTime(QDate(1980, 1, 1), QTime(0, 0)).toSecsSinceEpoch(); }

TOverwriter::TOverwriter(TWipeMethod method, const std::atomic_bool& stop)
    : FMethod(method), FStop(stop), FBuffer(kBufferSize, '\0'), FRandom(QRandomGenerator::system()->generate64()) {}

void TOverwriter::Fill(const TPassPattern& pattern, qint64 size) {
  // Only as much of the buffer as one chunk of this file takes, rounded up to
  // whole patterns.
  const qsizetype length = std::min<qint64>(kBufferSize, (size + 2) / 3 * 3);
  char* data = FBuffer.data();
  if (pattern.Random) {
    FRandom.seed(QRandomGenerator::system()->generate64());
    for (qsizetype at = 0; at < length; at += 8) {
      const std::uint64_t word = FRandom();
      std::memcpy(data + at, &word, std::min<qsizetype>(8, length - at));
    }
    return;
  }
  const auto& bytes = pattern.Bytes;
  if (bytes[0] == bytes[1] && bytes[1] == bytes[2]) {
    std::memset(data, bytes[0], static_cast<size_t>(length));
    return;
  }
  for (qsizetype at = 0; at < length; at += 3) std::memcpy(data + at, bytes.data(), 3);
}

bool TOverwriter::WritePass(int fd, qint64 size, bool stoppable) {
  for (qint64 offset = 0; offset < size; offset += kBufferSize) {
    if (stoppable && FStop.load(std::memory_order_relaxed)) return false;
    if (!WriteAt(fd, FBuffer.constData(), std::min<qint64>(kBufferSize, size - offset), offset)) return false;
  }
  // Each pass reaches the disk before the next one replaces it in the page
  // cache.
  return fdatasync(fd) == 0;
}

bool TOverwriter::Overwrite(int fd, qint64 size, bool finalFile) {
  const QList<TPassPattern> passes = PassPlan(FMethod, finalFile);
  for (qsizetype pass = 0; pass < passes.size(); ++pass) {
    if (FStop.load(std::memory_order_relaxed)) {
      if (!finalFile) return false;
      pass = passes.size() - 1;
    }
    Fill(passes[pass], size);
    if (!WritePass(fd, size, !finalFile)) return false;
  }
  if (finalFile) {
    const char zero = 0;
    if (!WriteAt(fd, &zero, 1, size) || fdatasync(fd) != 0) return false;
  }
  SetTimes(fd, WipedFileTime());
  return true;
}
