#include "platform/registry_counter.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <atomic>

namespace {
bool IsCounterFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_size == TRegChangeCounter::kFileSize;
}

// Opens the counter file, giving a new (empty) one its size. Several
// processes may size it at once: each sets the same size, and a file already
// of that size keeps its counts.
int OpenCounterFile(const QByteArray& path, struct stat& info) {
  const int handle = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (handle < 0) return -1;
  bool usable = ::fstat(handle, &info) == 0 && S_ISREG(info.st_mode);
  if (usable && info.st_size == 0)
    usable = ::ftruncate(handle, TRegChangeCounter::kFileSize) == 0 && ::fstat(handle, &info) == 0;
  if (usable && IsCounterFile(info)) return handle;
  ::close(handle);
  return -1;
}
}  // namespace

TRegChangeCounter::TRegChangeCounter(const QString& path, int slot) : FPath(QFile::encodeName(path)), FSlot(slot) {}

TRegChangeCounter::~TRegChangeCounter() { Detach(); }

void TRegChangeCounter::Attach() {
  if (FCounters) return;
  struct stat info;
  const int handle = OpenCounterFile(FPath, info);
  if (handle < 0) return;
  void* memory = ::mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, handle, 0);
  ::close(handle);
  if (memory == MAP_FAILED) return;
  FCounters = static_cast<std::uint64_t*>(memory);
  FDevice = info.st_dev;
  FInode = info.st_ino;
}

void TRegChangeCounter::Detach() {
  if (!FCounters) return;
  ::munmap(FCounters, kFileSize);
  FCounters = nullptr;
}

void TRegChangeCounter::Verify() {
  struct stat info;
  const bool same =
      ::stat(FPath.constData(), &info) == 0 && IsCounterFile(info) && info.st_dev == FDevice && info.st_ino == FInode;
  if (FCounters && same) return;
  Detach();
  Attach();
}

std::uint64_t TRegChangeCounter::Load() const {
  if (!FCounters) return 0;
  return std::atomic_ref<std::uint64_t>(FCounters[FSlot]).load(std::memory_order_acquire);
}

std::uint64_t TRegChangeCounter::Increment() {
  if (!FCounters) return 0;
  return std::atomic_ref<std::uint64_t>(FCounters[FSlot]).fetch_add(1, std::memory_order_acq_rel) + 1;
}
