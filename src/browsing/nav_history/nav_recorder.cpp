#include "browsing/nav_history/nav_recorder.h"

#include "util/url_strings.h"

namespace {
bool IsRecordable(const QString& url) {
  return !StartsWith(url, QStringLiteral("mailto:")) && !StartsWith(url, QStringLiteral("javascript:"));
}
}  // namespace

void TNavRecorder::BeforeNavigate2(TNavFrame frame, bool topFrame, const QString& url,
                                   const QString& targetFrameName) {
  if (!frame || !IsRecordable(url)) return;
  const bool qualifies = topFrame || (FFrameCount > 0 && !targetFrameName.isEmpty());
  if (!qualifies) return;
  // A new top-level page replaces every frame, so a frame navigation still
  // pending will never complete; the top frame takes over from it.
  const bool takeOver = topFrame && FPendingFrame && !FPendingIsTop;
  if (FPendingFrame && !takeOver) return;
  FPendingFrame = frame;
  FPendingIsTop = topFrame;
  FPendingTarget = targetFrameName;
}

void TNavRecorder::NavigationCancelled(TNavFrame frame) {
  if (!frame || frame != FPendingFrame) return;
  FPendingFrame = 0;
  if (const std::optional<QString> held = std::exchange(FHeldTitle, std::nullopt)) FHistory.SetCurrentTitle(*held);
}

// The new entry takes the title the engine has now; one held while the
// navigation was pending is older.
void TNavRecorder::NavigateComplete2(TNavFrame frame, const QString& url) {
  if (!FPendingFrame || frame != FPendingFrame) return;
  FHeldTitle.reset();
  RecordCompleted(url);
  FPendingFrame = 0;
}

void TNavRecorder::RecordCompleted(const QString& url) {
  if (FEngine.HasDocument()) FFrameCount = FEngine.FrameCount();
  const int oldLength = FHistoryLen;
  const int newLength = FEngine.HistoryLength();
  FHistoryLen = newLength;
  const QString title = FEngine.LocationName();

  if (oldLength < newLength || newLength == 0) {
    if (FForwardEnabled) {
      FHistory.Sync(url, FPendingTarget, FBackEnabled, FForwardEnabled);
    } else {
      if (newLength == 0) FHistory.Clear();
      FHistory.Append(title, url, FPendingTarget);
    }
  } else if (oldLength > newLength) {
    // The history got shorter: a new page cut off the forward entries. Its
    // length counts the new page, so the entries before it are one fewer.
    FHistory.Push(title, url, newLength - 1, FPendingTarget);
  } else if (IsMoveThroughHistory(url)) {
    FHistory.Sync(url, FPendingTarget, FBackEnabled, FForwardEnabled);
  } else {
    AppendAfterCurrent(title, url);
  }
}

// The history kept its length: the engine either moved through it (a back or
// forward step, a jump from the lists, a reload) or a new page took the place
// of the entries after the current one (back one step from C in A B C, then
// D: A B D), or of its oldest entry when the engine's history is full.
//
// The back and forward state tells them apart. A new page always leaves
// forward disabled and back enabled, as there is a page before it. A move
// that leaves forward disabled has landed on the last entry, so it reports
// that entry's address and frame. Whether we asked for the move does not
// help: single steps go to the control directly, and a jump past either end
// of the engine's history starts no navigation, so such a mark could outlive
// its move and mislabel the next new page.
bool TNavRecorder::IsMoveThroughHistory(const QString& url) const {
  if (FForwardEnabled || !FBackEnabled || FHistory.IsEmpty()) return true;
  const TNavStackEntry& last = FHistory.Entry(FHistory.Count() - 1);
  return last.Address == url && last.FrameName == FPendingTarget;
}

void TNavRecorder::AppendAfterCurrent(const QString& title, const QString& url) {
  // With nothing after the current entry to replace, the engine made room by
  // dropping its oldest entry; the list follows so it keeps the same length.
  if (FHistory.Position() == FHistory.Count() - 1) FHistory.DropOldest();
  FHistory.Push(title, url, FHistory.Position() + 1, FPendingTarget);
}

void TNavRecorder::TitleChange(const QString& title) {
  if (FPendingFrame && FPendingIsTop) {
    FHeldTitle = title;
  } else {
    FHistory.SetCurrentTitle(title);
  }
}

void TNavRecorder::GoHistory(int offset) {
  if (!FEngine.HasDocument()) return;
  FEngine.GoHistory(offset);
  FHistory.MoveBy(offset);
}
