#pragma once

#include <QList>

#include "cleanup/cleanup_steps.h"

// A part of the running browser that keeps data a step wipes and holds its
// files open: the page engine (cache, visited links, cookies), the history
// store, the address bar's list. The run asks each holder before a step's
// worker starts and tells it after the worker finished, both on the UI
// thread; the worker leaves the files held open to their holder.
class TCleanupHolder {
 public:
  virtual ~TCleanupHolder() = default;
  // Let go of, or clear, what you hold of the step's data.
  virtual void DropBeforeWipe(TCleanupStep step) = 0;
  // The step's files on disk are wiped; drop what you kept of them in memory.
  virtual void AfterWipe(TCleanupStep step) = 0;
};

// The holders of this process. A holder adds itself when it is made and
// removes itself before it goes.
void AddCleanupHolder(TCleanupHolder* holder);
void RemoveCleanupHolder(TCleanupHolder* holder);
const QList<TCleanupHolder*>& CleanupHolders();
