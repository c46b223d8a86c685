#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "cleanup/cleanup_steps.h"
#include "cleanup/wipe_method.h"

class TQRWiperThread;

enum class TCleanupState { Idle, Running, Done };

// A run of the cleanup: the chosen steps worked off one after the other, each
// by its own worker, the next made only once the previous one finished. It
// turns the workers' events into the texts of the dialog's progress panel;
// the dialog only shows them. The holders of the running browser are asked
// before each step and told after it.
class TCleanupRun : public QObject {
  Q_OBJECT

 public:
  using TWiperFactory = std::function<TQRWiperThread*(TCleanupStep)>;

  explicit TCleanupRun(TWiperFactory makeWiper = MakeStepWiper, QObject* parent = nullptr);
  // A worker still running is stopped and waited for.
  ~TCleanupRun() override;

  TCleanupState State() const { return FState; }
  const QList<TCleanupStep>& Steps() const { return FSteps; }
  // Roots the workers refused during this run, with their reasons.
  const QStringList& Refusals() const { return FRefusals; }

  // Idle: runs the steps from the first. False, and nothing happens, when
  // there is no step or a run is under way.
  bool Start(const QList<TCleanupStep>& steps, TWipeMethod method);
  // Running: detaches the worker (it never starts the next step) and asks it
  // to end; the run is idle at once. Files already done stay deleted.
  void Stop();
  // Done: back to idle.
  void Back();

 Q_SIGNALS:
  void StateChanged(TCleanupState state);
  void StepText(const QString& text);
  void StatusText(const QString& text);
  void CurrentText(const QString& text);
  void Progress(int percent);

 private Q_SLOTS:
  void WiperCounted(qint64 items, qint64 bytes, qint64 folders);
  void WiperItemStart(const QString& name, int attributes);
  void WiperProgress(int percent);
  void WiperFinished(const QString& rootPath, qint64 bytes, qint64 folders, qint64 items);
  void WiperRefused(const QString& message);

 private:
  void RunStep();
  void DetachWiper();
  void Finish();
  void SetState(TCleanupState state);
  bool FromCurrentWiper() const;

  TWiperFactory FMakeWiper;
  TCleanupState FState = TCleanupState::Idle;
  QList<TCleanupStep> FSteps;
  qsizetype FStepIndex = 0;
  TWipeMethod FMethod = TWipeMethod::OnePass;
  QPointer<TQRWiperThread> FWiper;
  QList<QPointer<TQRWiperThread>> FStopped;  // detached, winding down
  QStringList FRefusals;
};
