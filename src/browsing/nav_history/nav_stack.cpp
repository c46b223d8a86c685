#include "browsing/nav_history/nav_stack.h"

#include <QtGlobal>

void TNavStack::Clear() {
  FEntries.clear();
  FPosition = 0;
}

void TNavStack::Append(const QString& title, const QString& address, const QString& frameName) {
  FEntries.append({title, address, frameName});
  FPosition = FEntries.size() - 1;
}

void TNavStack::Push(const QString& title, const QString& address, int keep, const QString& frameName) {
  if (keep < FEntries.size()) FEntries.resize(qMax(0, keep));
  Append(title, address, frameName);
}

void TNavStack::DropOldest() {
  if (FEntries.isEmpty()) return;
  FEntries.removeFirst();
  FPosition = qMax(0, FPosition - 1);
}

void TNavStack::Sync(const QString& address, const QString& frameName, bool backEnabled,
                     bool forwardEnabled) {
  if (FEntries.isEmpty()) return;
  if (!backEnabled) {
    FPosition = 0;
  } else if (!forwardEnabled) {
    FPosition = FEntries.size() - 1;
  } else {
    for (int i = 0; i < FEntries.size(); ++i) {
      if (FEntries[i].Address == address && FEntries[i].FrameName == frameName) {
        FPosition = i;
        return;
      }
    }
  }
}

void TNavStack::MoveBy(int offset) {
  if (FEntries.isEmpty()) return;
  const qint64 target = qint64(FPosition) + offset;
  FPosition = int(qBound<qint64>(0, target, FEntries.size() - 1));
}

void TNavStack::SetCurrentTitle(const QString& title) {
  if (!FEntries.isEmpty()) FEntries[FPosition].Title = title;
}
