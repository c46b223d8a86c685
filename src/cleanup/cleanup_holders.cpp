/*
 * Keeps the registered holders as plain pointers it does not own, in a list made at first use;
 * registering one twice leaves a single entry.
 */
#include "cleanup/cleanup_holders.h"

namespace {
QList<TCleanupHolder*>& Holders() {
  static QList<TCleanupHolder*> holders;
  return holders;
}
}  // namespace

void AddCleanupHolder(TCleanupHolder* holder) {
  if (!Holders().contains(holder)) Holders().append(holder);
}

void RemoveCleanupHolder(TCleanupHolder* holder) { Holders().removeAll(holder); }

const QList<TCleanupHolder*>& CleanupHolders() { return Holders(); }
