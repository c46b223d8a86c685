#pragma once

#include <QSemaphore>

#include "cleanup/wiper_thread.h"

// A wiper of one item whose real pass waits until the test lets it go.
class TGatedWiper : public TQRWiperThread {
 public:
  explicit TGatedWiper(QSemaphore* gate) : TQRWiperThread("gated"), FGate(gate) {}

 protected:
  void Process() override {
    if (!Counting()) {
      Q_EMIT OnItemStart("/folder/item.txt", 0);
      while (!FGate->tryAcquire(1, 10))
        if (Stopping()) return;
    }
    CountItem();
    if (!Counting()) ReportProgress();
  }

 private:
  QSemaphore* FGate;
};
