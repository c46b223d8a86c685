#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>

#include "cleanup/wipe_method.h"

// One cleanup step's worker. Its body walks the step's items twice: a
// counting pass that only adds up items, bytes and folders, then the real
// pass that wipes them. Every event is a signal that reaches the dialog
// through its queued connection, in the order the worker sent them, so the
// worker never waits for the UI thread. Attributes are the item's file mode
// (zero for items that are no files). The thread deletes itself when its body
// has ended; a stop request is seen before each item, before each pass and
// between the chunks a file is written in.
class TQRWiperThread : public QThread {
  Q_OBJECT

 public:
  ~TQRWiperThread() override;

  void SetMethod(TWipeMethod method) { FMethod = method; }
  TWipeMethod Method() const { return FMethod; }
  const QString& RootPath() const { return FRootPath; }
  void RequestStop() { FStop.store(true); }

 Q_SIGNALS:
  void OnCounted(qint64 items, qint64 bytes, qint64 folders);
  void OnItemStart(const QString& name, int attributes);
  void OnItemWiped(const QString& name, int attributes);
  void OnFinished(const QString& rootPath, qint64 bytes, qint64 folders, qint64 items);
  void OnItemWipeFailed(const QString& name, int attributes);
  void OnItemDeleted(const QString& name, int attributes);
  void OnProgress(int percent);
  void OnItemDeleteFailed(const QString& name, int attributes);
  // A root the step will not wipe, with the reason, sent before OnCounted.
  void OnRefused(const QString& message);

 protected:
  explicit TQRWiperThread(QString rootPath);

  // Walks the items; called once with Counting() true, then once for real.
  virtual void Process() = 0;

  bool Counting() const { return FCounting; }
  bool Stopping() const { return FStop.load(std::memory_order_relaxed); }
  const std::atomic_bool& StopFlag() const { return FStop; }
  // One more item (of size bytes) met.
  void CountItem(qint64 size = 0);
  void CountFolder() { ++FFoldersDone; }
  // After an item of the real pass: OnProgress when the percentage changed.
  void ReportProgress();
  void SetPercent(int percent);
  // Refusals found while the step was made, sent when the real pass begins.
  void AddRefusal(const QString& message) { FRefusals.append(message); }

 private:
  void run() override;

  TWipeMethod FMethod = TWipeMethod::OnePass;
  QString FRootPath;
  std::atomic_bool FStop = false;
  bool FCounting = true;
  int FPercent = -1;
  qint64 FItemsDone = 0;
  qint64 FItemsCounted = 0;
  qint64 FBytes = 0;
  qint64 FFoldersDone = 0;
  QStringList FRefusals;
};
