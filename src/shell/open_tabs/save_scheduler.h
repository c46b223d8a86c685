#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

#include "core/thread_timer.h"

// Saves the open tabs about once a minute while the user works, and not at
// all while the window stands idle: a tick saves only when the last input in
// the main window lies at most a minute back; an older input stops the timer
// until the next input restarts it. Saving happens only in the start-up mode
// "Last".
class TSaveScheduler : public QObject {
 public:
  using TClock = std::function<QDateTime()>;

  static constexpr int kIntervalMs = 60000;  // between two ticks
  static constexpr qint64 kIdleMs = 60000;   // input older than this suspends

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
  TVKThreadTimer FTimer;
  QDateTime FLastInput;
  QString FStartupMode;
  bool FSuspended = false;
};
