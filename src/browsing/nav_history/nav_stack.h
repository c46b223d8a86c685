#pragma once

#include <QList>
#include <QString>

// One visited page of a tab.
struct TNavStackEntry {
  QString Title;
  QString Address;    // as the completed navigation reported it
  QString FrameName;  // target frame of the navigation; empty for the top frame
};

// The pages a tab has visited, kept parallel to the engine's own history so
// that the back and forward lists can show titles and jump several steps.
// Position is the current entry; it stays within 0 .. Count() - 1 (0 while
// the list is empty). Not stored anywhere: it dies with its tab.
class TNavStack {
 public:
  int Count() const { return FEntries.size(); }
  bool IsEmpty() const { return FEntries.isEmpty(); }
  const TNavStackEntry& Entry(int index) const { return FEntries.at(index); }
  int Position() const { return FPosition; }

  void Clear();
  // Adds an entry at the end and makes it current.
  void Append(const QString& title, const QString& address, const QString& frameName);
  // Keeps the first `keep` entries (all when there are no more), then appends.
  void Push(const QString& title, const QString& address, int keep, const QString& frameName);
  // Removes the first entry; Position stays on the entry it named (or the
  // new first one when that was the one removed).
  void DropOldest();
  // Follows a move through the engine's history: to the first entry without
  // back, to the last without forward, else to the first entry with this
  // address and frame (exact comparison); no match leaves Position alone.
  void Sync(const QString& address, const QString& frameName, bool backEnabled, bool forwardEnabled);
  // Position moved by offset, held within the list.
  void MoveBy(int offset);
  // The current entry takes the new title; nothing while the list is empty.
  void SetCurrentTitle(const QString& title);

 private:
  QList<TNavStackEntry> FEntries;
  int FPosition = 0;
};
