#include "cleanup/wiper_thread.h"

TQRWiperThread::TQRWiperThread(QString rootPath) : FRootPath(std::move(rootPath)) {
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TQRWiperThread::~TQRWiperThread() {
  // A wiper that outlives its dialog (the program ends while a stopped step
  // winds down) must not be destroyed while it still runs.
  RequestStop();
  wait();
}

void TQRWiperThread::CountItem(qint64 size) {
  ++FItemsDone;
  FBytes += size;
}

void TQRWiperThread::ReportProgress() {
  if (FItemsCounted > 0) SetPercent(static_cast<int>(FItemsDone * 100 / FItemsCounted));
}

void TQRWiperThread::SetPercent(int percent) {
  if (percent == FPercent) return;
  FPercent = percent;
  Q_EMIT OnProgress(percent);
}

void TQRWiperThread::run() {
  FCounting = true;
  Process();
  for (const QString& message : FRefusals) Q_EMIT OnRefused(message);
  Q_EMIT OnCounted(FItemsDone, FBytes, FFoldersDone);
  FItemsCounted = FItemsDone;
  FItemsDone = FBytes = FFoldersDone = 0;

  FCounting = false;
  Process();
  Q_EMIT OnFinished(FRootPath, FBytes, FFoldersDone, FItemsDone);
}
