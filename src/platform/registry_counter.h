#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <sys/types.h>

// A write counter of one hive, shared by every process of the user through a
// small file beside the hives ("registry.seq": one 64-bit counter per hive),
// mapped into each process. A writer increments its hive's counter once the
// new file is in place, still under the hive's lock; a reader that finds the
// counter unchanged knows no writer replaced the file, without asking the
// file system.
//
// A counter file that cannot be opened or mapped, or that has the wrong size,
// is left alone and the counter reads as unavailable: the hive then looks at
// its file on every read, which is correct, only slower.
class TRegChangeCounter {
 public:
  static constexpr int kSlots = 3;
  static constexpr off_t kFileSize = kSlots * sizeof(std::uint64_t);

  // slot in [0, kSlots) picks the hive's counter in the file at path.
  TRegChangeCounter(const QString& path, int slot);
  ~TRegChangeCounter();
  TRegChangeCounter(const TRegChangeCounter&) = delete;
  TRegChangeCounter& operator=(const TRegChangeCounter&) = delete;

  bool IsMapped() const { return FCounters != nullptr; }
  // Maps the file, creating and sizing it when it does not exist (its folder
  // is not created). Does nothing when already mapped.
  void Attach();
  // Keeps the mapping only while the path still names the mapped file with
  // its size: a counter file deleted, replaced or cut short is mapped again
  // (or given up), so that this process neither counts alone nor faults on a
  // page that no longer exists.
  void Verify();

  // The current count; 0 when not mapped.
  std::uint64_t Load() const;
  // Counts one write and returns the new count; 0 when not mapped.
  std::uint64_t Increment();

 private:
  void Detach();
  QByteArray FPath;
  int FSlot;
  std::uint64_t* FCounters = nullptr;
  dev_t FDevice = 0;
  ino_t FInode = 0;
};
