#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "browsing/nav_history/nav_history_engine.h"
#include "browsing/nav_history/nav_stack.h"

// A frame as the engine identifies it in its navigation events (the
// engine's frame id); only compared. 0 is no frame.
using TNavFrame = quint64;

// Builds a tab's TNavStack from what its control reports. The browser
// wrapper forwards its control's events here before raising its own:
//
//   BeforeNavigate2(frame, url, target)  -> BeforeNavigate2(frame, frame == Application(), url, target)
//     ... and when the tab cancelled it  -> NavigationCancelled(frame)
//   NavigateComplete2(frame, url)        -> NavigateComplete2(frame, url)
//   TitleChange(text)                    -> TitleChange(text)
//   CommandStateChange(Back/Forward, on) -> BackStateChange(on) / ForwardStateChange(on)
//
// and the back and forward lists call GoHistory(tag) for a chosen entry.
// The recording reads the back and forward state when a navigation
// completes, so the state the control has after that navigation must have
// reached the recorder before NavigateComplete2 is forwarded.
//
// One navigation at a time is followed: the first that qualifies (the top
// frame, or a named target frame inside a frameset) until its frame
// completes. Everything runs on the UI thread.
class TNavRecorder {
 public:
  explicit TNavRecorder(TNavHistoryEngine& engine) : FEngine(engine) {}

  const TNavStack& History() const { return FHistory; }
  bool BackEnabled() const { return FBackEnabled; }
  bool ForwardEnabled() const { return FForwardEnabled; }

  void BeforeNavigate2(TNavFrame frame, bool topFrame, const QString& url, const QString& targetFrameName);
  // A navigation refused before it started never completes: its frame stops
  // being followed, so that later navigations are recorded again.
  void NavigationCancelled(TNavFrame frame);
  void NavigateComplete2(TNavFrame frame, const QString& url);
  // The engine names the coming page (often by its address) before its
  // commit is reported: while a top-level navigation is pending a title is
  // held, and the current entry gets it only if that navigation is refused.
  void TitleChange(const QString& title);
  void BackStateChange(bool enabled) { FBackEnabled = enabled; }
  void ForwardStateChange(bool enabled) { FForwardEnabled = enabled; }

  // Moves the page and the current entry by offset; nothing without document.
  void GoHistory(int offset);

 private:
  void RecordCompleted(const QString& url);
  bool IsMoveThroughHistory(const QString& url) const;
  void AppendAfterCurrent(const QString& title, const QString& url);

  TNavHistoryEngine& FEngine;
  TNavStack FHistory;
  TNavFrame FPendingFrame = 0;
  bool FPendingIsTop = false;
  QString FPendingTarget;
  std::optional<QString> FHeldTitle;
  int FHistoryLen = 0;
  int FFrameCount = 0;
  bool FBackEnabled = false;
  bool FForwardEnabled = false;
};
