/*
 * Averages the rate as the bytes gained between the oldest and newest sample kept, over the time
 * between them. SecondsLeft divides the bytes still to come by that rate.
 */
#include "browsing/downloads/transfer_rate.h"

#include <cmath>

namespace {
constexpr qint64 kMinimumSpanMs = 1000;
}

void TTransferRate::AddSample(qint64 timeMs, qint64 receivedBytes) {
  FSamples.append({timeMs, receivedBytes});
  // Keep one sample at or before the window's start, so the window stays full.
  while (FSamples.size() > 2 && FSamples[1].TimeMs <= timeMs - FWindowMs) FSamples.removeFirst();
}

double TTransferRate::BytesPerSecond() const {
  if (FSamples.size() < 2) return -1;
  const TSample& first = FSamples.first();
  const TSample& last = FSamples.last();
  const qint64 span = last.TimeMs - first.TimeMs;
  if (span < kMinimumSpanMs) return -1;
  return double(last.Bytes - first.Bytes) * 1000.0 / double(span);
}

qint64 TTransferRate::SecondsLeft(qint64 totalBytes) const {
  const double rate = BytesPerSecond();
  if (totalBytes < 0 || rate <= 0 || FSamples.isEmpty()) return -1;
  // More bytes than announced count as nothing left, not as a negative time.
  const qint64 remaining = std::max<qint64>(0, totalBytes - FSamples.last().Bytes);
  // Rounded up: 2500 bytes at 1000 a second read 3.
  return qint64(std::ceil(double(remaining) / rate));
}
