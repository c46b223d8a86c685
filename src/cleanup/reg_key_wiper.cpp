#include "cleanup/reg_key_wiper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <atomic>

#include "cleanup/file_overwrite.h"
#include "platform/good_copies.h"
#include "platform/registry.h"

TQRRegKeyWiperThread::TQRRegKeyWiperThread(QString hiveFile, QString rootName, const QString& key)
    : TQRWiperThread(key), FHiveFile(std::move(hiveFile)), FRootName(std::move(rootName)), FKey(key) {}

TQRRegKeyWiperThread* TQRRegKeyWiperThread::OfCurrentUser(const QString& key) {
  return new TQRRegKeyWiperThread(Registry().CurrentUser().FilePath(), QStringLiteral("HKEY_CURRENT_USER"), key);
}

void TQRRegKeyWiperThread::Process() {
  TRegHive hive(FHiveFile, FRootName);
  bool deletedAny = false;
  for (const QString& name : hive.ValueNames(FKey)) {
    if (Stopping()) break;
    CountItem();
    if (Counting()) continue;
    const std::optional<TRegValue> value = hive.Value(FKey, name);
    const bool text = value && (value->Type == TRegValueType::String || value->Type == TRegValueType::ExpandString);
    const QString shown = text ? value->Text : name;
    Q_EMIT OnItemStart(shown, 0);
    bool deleted = false;
    try {
      deleted = hive.DeleteValue(FKey, name);
    } catch (const ERegistryWriteError&) {
    }
    if (deleted) {
      deletedAny = true;
      Q_EMIT OnItemWiped(shown, 0);
      Q_EMIT OnItemDeleted(shown, 0);
    } else {
      Q_EMIT OnItemWipeFailed(shown, 0);
      Q_EMIT OnItemDeleteFailed(shown, 0);
    }
    ReportProgress();
  }
  if (deletedAny) ReplaceGoodCopies();
}

void TQRRegKeyWiperThread::ReplaceGoodCopies() {
  WipeGoodCopies(FHiveFile);
  KeepGoodCopy(FHiveFile, QDateTime::currentDateTime());
}

void WipeGoodCopies(const QString& path) {
  const std::atomic_bool never = false;
  TOverwriter overwriter(TWipeMethod::OnePass, never);
  for (int number = 1; number <= kGoodCopyCount; ++number) {
    const QByteArray copy = QFile::encodeName(GoodCopyPath(path, number));
    const int file = open(copy.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file >= 0) {
      struct stat info {};
      if (fstat(file, &info) == 0 && S_ISREG(info.st_mode)) overwriter.Overwrite(file, info.st_size, false);
      close(file);
    }
    unlink(copy.constData());
  }
}
