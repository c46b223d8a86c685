#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

#include "core/thread_timer.h"

// Saves the open tabs about once a minute while the user works, and not at
// all while the window stands idle: a tick saves only when the last input in
// the main window lies at most a minute back; an older input stops the timer
// until the next input restarts it. Besides, a change of the tabs (one
// opened, closed or navigated) is saved a moment later, so that a killed
// process loses at most that moment's changes: the first change of a burst
// starts the wait and the later ones ride along, so a burst is one save.
// Saving happens only in the start-up mode "Last".
class TSaveScheduler : public QObject {
 public:
  using TClock = std::function<QDateTime()>;

  static constexpr int kIntervalMs = 60000;  // between two ticks
  static constexpr qint64 kIdleMs = 60000;   // input older than this suspends
  static constexpr int kChangeDelayMs = 1500;  // from a change of the tabs to its save

  // clock gives the time now (tests pass a fake); save writes the tabs. The
  // start-up mode is read from the options here; SetStartupMode changes it.
  TSaveScheduler(TClock clock, std::function<void()> save, QObject* parent = nullptr);

  // Starts the ticks; the time of the start counts as the last input.
  void Start();
  // Ends the ticks (the window closes); no input restarts them.
  void Stop();
  // A key or mouse message reached the active main window: records the time
  // and restarts the ticks when the idle rule had stopped them.
  void InputSeen();
  // One tick, as the timer runs it: save, or suspend when idle.
  void Tick();
  // A tab was opened, closed or navigated: a save follows kChangeDelayMs
  // after the first change not yet saved.
  void TabsChanged();
  // As the change timer runs it: saves once the first unsaved change is
  // kChangeDelayMs old.
  void ChangeTick();
  // True while a change of the tabs waits for its save.
  bool ChangePending() const { return FChangedAt.isValid(); }

  // True while the idle rule keeps the timer stopped.
  bool Suspended() const { return FSuspended; }
  // True while the timer ticks.
  bool Running() const { return FTimer.Enabled(); }

  // The mode in which the tabs are saved ("Last"); any other mode saves
  // nothing but keeps ticking.
  void SetStartupMode(const QString& mode) { FStartupMode = mode; }
  const QString& StartupMode() const { return FStartupMode; }

 private:
  TClock FClock;
  std::function<void()> FSave;
  void Save();

  TVKThreadTimer FTimer;
  TVKThreadTimer FChangeTimer;
  QDateTime FLastInput;
  QDateTime FChangedAt;  // the first change since the last save; invalid when none
  QString FStartupMode;
  bool FSuspended = false;
  bool FStopped = false;  // after Stop, until Start
};
