#pragma once

#include <QString>

#include "cleanup/wiper_thread.h"

// Deletes every value of one registry key (the key itself stays). The hive is
// read and written through a hive object of the worker's own, as another
// process would: the hive's lock and change counter keep the program's other
// readers and writers right. Once values went, the hive's good copies, which
// still hold them, are overwritten and deleted, and the clean hive becomes the
// newest good copy.
class TQRRegKeyWiperThread : public TQRWiperThread {
  Q_OBJECT

 public:
  // hiveFile and rootName as TRegHive takes them; key relative to the hive.
  TQRRegKeyWiperThread(QString hiveFile, QString rootName, const QString& key);
  // A key of the current user's hive.
  static TQRRegKeyWiperThread* OfCurrentUser(const QString& key);

 protected:
  void Process() override;

 private:
  void ReplaceGoodCopies();

  QString FHiveFile;
  QString FRootName;
  QString FKey;
};

// Overwrites the good copies of the file beside it with zeros and deletes them.
void WipeGoodCopies(const QString& path);
