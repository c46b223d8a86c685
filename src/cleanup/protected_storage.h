#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include "cleanup/wiper_thread.h"

// The store where an engine keeps form entries and site passwords, by the
// types it files them under. This platform's engine keeps no such store and
// our own sign-in dialog stores nothing, so no provider is ever available:
// listing gives no items and deleting deletes none.

struct TPStoreType {
  QString Name;
  QUuid Type;
  QUuid SubType;
};

// The known types; an index outside them gives zero identifiers.
TPStoreType PStoreType(int index);

class TQRPStore {
 public:
  explicit TQRPStore(int typeIndex);

  bool Available() const { return false; }
  const TPStoreType& Type() const { return FType; }
  int ItemCount() const { return 0; }
  // The number of items deleted.
  int DeleteAllItems() { return 0; }

 private:
  TPStoreType FType;
};

// Counts the items of one type, then deletes every item of that type.
class TQRPStoreTypeWiperThread : public TQRWiperThread {
  Q_OBJECT

 public:
  explicit TQRPStoreTypeWiperThread(int typeIndex);

 protected:
  void Process() override;

 private:
  int FTypeIndex;
};
