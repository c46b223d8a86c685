#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// How urgently a timer's callbacks are wanted. On the event loop this is only
// the timer's accuracy: normal is precise to the millisecond, lower may be
// moved by a few percent so that the system can group wake-ups.
enum class TThreadPriority { Normal, Lower };

Qt::TimerType TimerTypeFor(TThreadPriority priority);

// A repeating timer whose ticks run on the UI thread, between other events.
// Created disabled. Each wait starts when the previous tick's callback has
// returned, so a slow callback never piles ticks up, and there is never more
// than one wait per timer. Destroying the timer (also from inside its own
// callback) ends its ticks at once.
//
//   FSaveTimer.SetInterval(60000);
//   FSaveTimer.OnTimer = [this] { SaveOpenTabs(); };
//   FSaveTimer.SetEnabled(true);
class TVKThreadTimer : public QObject {
 public:
  explicit TVKThreadTimer(QObject* owner = nullptr);

  // True while the timer ticks. Enabling a running timer changes nothing;
  // disabling it drops the tick it is waiting for.
  bool Enabled() const { return FRunning; }
  void SetEnabled(bool enabled);

  // Milliseconds between ticks; 0 (or less) ticks as often as the event loop
  // comes round. A change applies from the next wait on.
  int Interval() const { return FInterval; }
  void SetInterval(int milliseconds) { FInterval = milliseconds; }

  TThreadPriority ThreadPriority() const { return FPriority; }
  void SetThreadPriority(TThreadPriority priority) { FPriority = priority; }

  // Called at every tick; may be empty.
  std::function<void()> OnTimer;

 private:
  void StartWait();
  void Tick();

  QTimer FTimer;
  int FInterval = 1000;
  TThreadPriority FPriority = TThreadPriority::Normal;
  bool FRunning = false;
};
