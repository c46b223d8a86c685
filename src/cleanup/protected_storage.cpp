#include "cleanup/protected_storage.h"

TPStoreType PStoreType(int index) {
  static const QList<TPStoreType> types = {
      {"AutoComplete Forms", QUuid("{e161255a-37c3-11d2-bcaa-00c04fd929db}"), QUuid("{e161255a-37c3-11d2-bcaa-00c04fd929db}")},
      {"AutoComplete Passwords", QUuid("{e161255a-37c3-11d2-bcaa-00c04fd929db}"), QUuid("{e161255a-37c3-11d2-bcaa-00c04fd929db}")},
      {"IE Authorized Sites", QUuid("{5e7e8100-9138-11d1-945a-00c04fc308ff}"), QUuid()},
      {"Outlook Express", QUuid("{220d5cc1-853a-11d0-84bc-00c04fd43f8f}"), QUuid("{417e2d75-84bd-11d0-84bb-00c04fd43f8f}")},
      {"Outlook", QUuid("{220d5cd0-853a-11d0-84bc-00c04fd43f8f}"), QUuid("{220d5cd1-853a-11d0-84bc-00c04fd43f8f}")},
  };
  return index >= 0 && index < types.size() ? types[index] : TPStoreType{};
}

TQRPStore::TQRPStore(int typeIndex) : FType(PStoreType(typeIndex)) {}

TQRPStoreTypeWiperThread::TQRPStoreTypeWiperThread(int typeIndex)
    : TQRWiperThread(PStoreType(typeIndex).Name), FTypeIndex(typeIndex) {}

void TQRPStoreTypeWiperThread::Process() {
  if (Stopping()) return;
  TQRPStore store(FTypeIndex);
  if (!store.Available()) return;
  if (Counting()) {
    for (int i = 0; i < store.ItemCount(); ++i) CountItem();
    return;
  }
  store.DeleteAllItems();
  SetPercent(100);
}
