/*
 * Runs the cleanup steps one after another, each on a worker thread of its own. RunStep lets the
 * holders drop their data and starts the worker; WiperFinished tells the holders and then either
 * runs the next step or calls Finish. The worker's signals are turned into texts and percentages
 * for the UI, after a check that they come from the current worker. A run starts only from Idle;
 * Stop leads back there from any state, Back only from Done.
 */
#include "cleanup/cleanup_run.h"

#include <algorithm>

#include "cleanup/cleanup_holders.h"
#include "cleanup/status_format.h"
#include "cleanup/wiper_thread.h"
#include "settings/language.h"

namespace {
// The part after the last separator; an item that ends in one (a typed
// address "https://example.org/") shows whole.
QString FileNamePart(const QString& name) {
  // With no separator cut is -1 and the name is returned whole; "C:\temp\a.txt" gives "a.txt".
  const qsizetype cut = std::max({name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'), name.lastIndexOf(u':')});
  return cut + 1 < name.size() ? name.mid(cut + 1) : name;
}

// Without a value, when ApplyFormat yields none, the callers skip their signal.
std::optional<QString> Formatted(const char* key, const QVariantList& arguments) {
  return ApplyFormat(Language().GetText("CLEANUP", key), arguments);
}
}  // namespace

TCleanupRun::TCleanupRun(TWiperFactory makeWiper, QObject* parent) : QObject(parent), FMakeWiper(std::move(makeWiper)) {}

// Stop does not wait for a worker, so this is where the object blocks until the stopped ones that
// still exist have ended.
TCleanupRun::~TCleanupRun() {
  DetachWiper();
  for (const QPointer<TQRWiperThread>& wiper : std::as_const(FStopped))
    if (wiper) wiper->wait();
}

bool TCleanupRun::Start(const QList<TCleanupStep>& steps, TWipeMethod method) {
  if (steps.isEmpty() || FState != TCleanupState::Idle) return false;
  FSteps = steps;
  FStepIndex = 0;
  FMethod = method;
  FRefusals.clear();
  // Set before RunStep, so listeners hear of the running state ahead of the first step's texts.
  SetState(TCleanupState::Running);
  RunStep();
  return true;
}

// Disconnects before asking the worker to stop, so its finish cannot advance the run. The worker
// may go on for a while; it is remembered in FStopped for the destructor. Entries whose worker was
// deleted meanwhile have become null and are swept out first.
void TCleanupRun::DetachWiper() {
  FStopped.removeAll(nullptr);
  if (!FWiper) return;
  disconnect(FWiper, nullptr, this, nullptr);
  FWiper->RequestStop();
  FStopped.append(FWiper);
  FWiper = nullptr;
}

void TCleanupRun::Stop() {
  DetachWiper();
  FSteps.clear();
  FStepIndex = 0;
  if (FState != TCleanupState::Idle) SetState(TCleanupState::Idle);
}

void TCleanupRun::Back() {
  if (FState == TCleanupState::Done) SetState(TCleanupState::Idle);
}

void TCleanupRun::RunStep() {
  const TCleanupStep step = FSteps[FStepIndex];
  // Must come before the worker starts, because holders may have the step's files open.
  for (TCleanupHolder* holder : CleanupHolders()) holder->DropBeforeWipe(step);
  FWiper = FMakeWiper(step);
  FWiper->SetMethod(FMethod);
  // The connections are made before start(), or the worker's first signals could be missed.
  connect(FWiper, &TQRWiperThread::OnCounted, this, &TCleanupRun::WiperCounted);
  connect(FWiper, &TQRWiperThread::OnItemStart, this, &TCleanupRun::WiperItemStart);
  connect(FWiper, &TQRWiperThread::OnProgress, this, &TCleanupRun::WiperProgress);
  connect(FWiper, &TQRWiperThread::OnFinished, this, &TCleanupRun::WiperFinished);
  connect(FWiper, &TQRWiperThread::OnRefused, this, &TCleanupRun::WiperRefused);
  Q_EMIT Progress(0);
  if (const auto text = Formatted("ProcessingStatus", {int(FStepIndex + 1), int(FSteps.size()), StepName(step)}))
    Q_EMIT StepText(*text);
  Q_EMIT StatusText(QString());
  Q_EMIT CurrentText(QString());
  FWiper->start(QThread::LowPriority);
}

// An event already queued by a worker that was stopped since is dropped.
bool TCleanupRun::FromCurrentWiper() const { return FWiper && sender() == FWiper; }

void TCleanupRun::WiperCounted(qint64 items, qint64, qint64) {
  if (!FromCurrentWiper()) return;
  if (const auto text = Formatted("CountStatus", {items})) Q_EMIT StatusText(*text);
}

void TCleanupRun::WiperItemStart(const QString& name, int) {
  if (FromCurrentWiper()) Q_EMIT CurrentText(FileNamePart(name));
}

void TCleanupRun::WiperProgress(int percent) {
  if (FromCurrentWiper()) Q_EMIT Progress(percent);
}

void TCleanupRun::WiperRefused(const QString& message) {
  if (!FromCurrentWiper()) return;
  FRefusals.append(message);
  Q_EMIT StatusText(message);
}

void TCleanupRun::WiperFinished(const QString&, qint64, qint64, qint64) {
  if (!FromCurrentWiper()) return;
  const TCleanupStep step = FSteps[FStepIndex];
  // Cleared first, so anything this worker still has queued fails the FromCurrentWiper check.
  FWiper = nullptr;
  for (TCleanupHolder* holder : CleanupHolders()) holder->AfterWipe(step);
  // With two steps the index goes from 0 to 1 and the second step runs; at 2 the run finishes.
  if (++FStepIndex < FSteps.size())
    RunStep();
  else
    Finish();
}

// The final texts go out before the state changes, so a listener to Done already has them. FSteps
// stays filled until Stop or the next Start.
void TCleanupRun::Finish() {
  Q_EMIT Progress(100);
  if (const auto text = Formatted("DoneStatus", {int(FSteps.size())})) Q_EMIT StepText(*text);
  // What was refused stays in sight; the run is otherwise over.
  Q_EMIT StatusText(FRefusals.join(u'\n'));
  Q_EMIT CurrentText(QString());
  SetState(TCleanupState::Done);
}

// The field is set before the signal, so a slot that calls back into the run meets the new state.
void TCleanupRun::SetState(TCleanupState state) {
  FState = state;
  Q_EMIT StateChanged(state);
}
