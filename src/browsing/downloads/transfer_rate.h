#pragma once

#include <QList>
#include <QtGlobal>

// Transfer rate and time left of one download, over the samples of the last
// few seconds, so that a stall or a burst shows soon without making the
// figures jump with every packet.
class TTransferRate {
 public:
  explicit TTransferRate(qint64 windowMs = 5000) : FWindowMs(windowMs) {}

  // The bytes received so far at a time in milliseconds (any fixed origin,
  // never decreasing).
  void AddSample(qint64 timeMs, qint64 receivedBytes);
  // Bytes per second; -1 until the samples span a second.
  double BytesPerSecond() const;
  // Whole seconds until totalBytes at the current rate; -1 when the total or
  // the rate is unknown, or nothing flows.
  qint64 SecondsLeft(qint64 totalBytes) const;

 private:
  struct TSample {
    qint64 TimeMs;
    qint64 Bytes;
  };

  qint64 FWindowMs;
  QList<TSample> FSamples;
};
