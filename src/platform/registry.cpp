// A hive on disk: writes are taken under an flock on a lock file beside the
// hive, re-read the file if another process changed it, replace it whole
// through QSaveFile and then count the write in the shared change counter.
// A read whose counter is unchanged uses the data it has without a system
// call; otherwise, and at least every half second for changes made by hand,
// it looks at the file's stat and re-loads the file when that changed.
#include "platform/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/folders.h"
#include "platform/good_copies.h"
#include "platform/registry_counter.h"
#include "platform/save_leftovers.h"
#include "util/whole_file.h"

namespace {
// What identifies one version of the file: it is replaced by a rename on
// every write, so the inode changes even when size and time do not.
struct TFileStamp {
  bool Exists = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  time_t Seconds = 0;
  long Nanoseconds = 0;
  bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const struct stat& info) {
  return {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

TFileStamp StampOfPath(const QByteArray& path) {
  struct stat info;
  if (::stat(path.constData(), &info) != 0) return {};
  return StampOf(info);
}

// How often a reader looks at the file although no writer counted a change:
// a hive edited by hand or copied in changes no counter.
constexpr qint64 kHandEditCheckMs = 500;

// A monotonic clock of a few milliseconds' resolution, read without a
// system call.
qint64 CoarseMilliseconds() {
  struct timespec now;
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QString CounterPath(const QString& hivePath) { return QFileInfo(hivePath).absolutePath() + "/registry.seq"; }

// Hives of other names share the first counter: a write counted for another
// hive only makes a reader look at its file once more.
int CounterSlot(const QString& rootName) {
  static const QString roots[TRegChangeCounter::kSlots] = {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                                           "HKEY_CLASSES_ROOT"};
  for (int slot = 0; slot < TRegChangeCounter::kSlots; ++slot)
    if (rootName == roots[slot]) return slot;
  return 0;
}

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// An exclusive flock on "<hive>.lock", held for the lifetime of the object.
class TFileLock {
 public:
  explicit TFileLock(const QString& hivePath) {
    const QByteArray path = QFile::encodeName(hivePath + ".lock");
    FHandle = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FHandle < 0)
      throw ERegistryWriteError(QString("The registry lock file %1 cannot be opened: %2")
                                    .arg(QFile::decodeName(path), SystemError()));
    while (::flock(FHandle, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TFileLock() {
    ::flock(FHandle, LOCK_UN);
    ::close(FHandle);
  }
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

 private:
  int FHandle = -1;
};

std::function<void(const THiveDamage&)>& HiveDamageListener() {
  static std::function<void(const THiveDamage&)> listener;
  return listener;
}

void TellHiveDamage(const THiveDamage& damage) {
  if (HiveDamageListener()) HiveDamageListener()(damage);
}

// After a write, under the hive's lock: the file just written is a good copy
// to go back to should a later one be damaged.
void KeepGoodCopyOfHive(const QString& path) { KeepGoodCopy(path, QDateTime::currentDateTime()); }

QString SetAsideName(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-ddTHHmmss");
  QString name = QString("%1.%2.corrupt").arg(path, stamp);
  for (int n = 2; QFileInfo::exists(name); ++n) name = QString("%1.%2-%3.corrupt").arg(path, stamp).arg(n);
  return name;
}

QString TypeName(TRegValueType type) {
  switch (type) {
    case TRegValueType::String: return "text";
    case TRegValueType::ExpandString: return "expandable text";
    case TRegValueType::DWord: return "dword";
    case TRegValueType::Binary: return "binary";
  }
  return {};
}

QString ValuePath(const QString& key, const QString& name) {
  return name.isEmpty() ? key + "\\@" : key + u'\\' + name;
}
}  // namespace

class TRegHive::TState {
 public:
  TState(const QString& filePath, const QString& rootName)
      : NativePath(QFile::encodeName(filePath)), Counter(CounterPath(filePath), CounterSlot(rootName)) {}
  // No writer counted a change since the file was last looked at, and the
  // look for a change made by hand is not due.
  bool IsCurrent(qint64 now) const {
    return Loaded && Counter.IsMapped() && now - CheckedAt < kHandEditCheckMs && Counter.Load() == SeenCount;
  }

  QByteArray NativePath;
  TRegHiveData Data;
  TFileStamp Stamp;
  TRegChangeCounter Counter;
  std::uint64_t SeenCount = 0;  // the hive's write count when Stamp was taken
  qint64 CheckedAt = std::numeric_limits<qint64>::min() / 2;  // last look for a change made by hand
  bool Loaded = false;
  // The file on disk could not be read or set aside: never write over it.
  bool Blocked = false;
  QString BlockReason;
};

TRegHive::TRegHive(QString filePath, QString rootName)
    : FFilePath(std::move(filePath)),
      FRootName(std::move(rootName)),
      FState(std::make_unique<TState>(FFilePath, FRootName)) {}

TRegHive::~TRegHive() = default;

void TRegHive::Refresh(bool locked) const {
  TState& state = *FState;
  const qint64 now = CoarseMilliseconds();
  if (!locked && state.IsCurrent(now)) return;
  if (now - state.CheckedAt >= kHandEditCheckMs) {
    state.Counter.Verify();
    state.CheckedAt = now;
  }
  // The count is taken before the file is looked at, so that a write counted
  // in between is looked for again by the next read.
  state.SeenCount = state.Counter.Load();
  if (state.Loaded && StampOfPath(state.NativePath) == state.Stamp) return;
  QFile file(FFilePath);
  if (!file.open(QIODevice::ReadOnly)) {
    state.Data = {};
    state.Stamp = StampOfPath(state.NativePath);
    state.Loaded = true;
    state.Blocked = state.Stamp.Exists;
    state.BlockReason = file.errorString();
    return;
  }
  struct stat info;
  const bool stamped = ::fstat(file.handle(), &info) == 0;
  const QByteArray bytes = file.readAll();
  try {
    state.Data = TRegHiveData::Parse(bytes, FRootName);
    state.Stamp = stamped ? StampOf(info) : TFileStamp{};
    state.Loaded = true;
    state.Blocked = false;
  } catch (const ERegistryParseError& error) {
    if (locked) return SetAside(error.Message());
    // Set the file aside under the lock, after looking again: another process
    // may have done so, or replaced the file, meanwhile.
    std::optional<TFileLock> lock;
    try {
      lock.emplace(FFilePath);
    } catch (const ERegistryWriteError&) {
      return ReadAsEmpty(error.Message());
    }
    Refresh(true);
  }
}

void SetHiveDamageListener(std::function<void(const THiveDamage&)> listener) {
  HiveDamageListener() = std::move(listener);
}

void TRegHive::SetAside(const QString& reason) const {
  TState& state = *FState;
  const QString copy = SetAsideName(FFilePath);
  if (!QFile::rename(FFilePath, copy)) return ReadAsEmpty(reason);
  state.SeenCount = state.Counter.Increment();
  state.Data = {};
  state.Loaded = true;
  state.Stamp = StampOfPath(state.NativePath);
  state.Blocked = false;
  std::fprintf(stderr, "Varkelion: the registry file %s is damaged (%s); it was kept as %s and the hive starts empty.\n",
               qPrintable(FFilePath), qPrintable(reason), qPrintable(copy));
  TellHiveDamage({FFilePath, reason, copy});
}

void TRegHive::ReadAsEmpty(const QString& reason) const {
  TState& state = *FState;
  state.Data = {};
  state.Loaded = true;
  state.Stamp = StampOfPath(state.NativePath);
  state.Blocked = true;
  state.BlockReason = reason + "; it could not be set aside";
  std::fprintf(stderr, "Varkelion: the registry file %s is damaged (%s) and cannot be set aside; it is read as empty.\n",
               qPrintable(FFilePath), qPrintable(reason));
  TellHiveDamage({FFilePath, reason, QString()});
}

const TRegHiveData& TRegHive::Current() const {
  Refresh(false);
  return FState->Data;
}

void TRegHive::Change(const QString& what, const std::function<bool(TRegHiveData&)>& change) {
  const QString target = what.isEmpty() ? QString("The registry") : QString("The registry key or value \"%1\"").arg(what);
  if (!QDir().mkpath(QFileInfo(FFilePath).absolutePath()))
    throw ERegistryWriteError(QString("%1 cannot be saved: the folder of %2 cannot be created.").arg(target, FFilePath));
  TState& state = *FState;
  state.Counter.Attach();
  TFileLock lock(FFilePath);
  Refresh(true);
  if (state.Blocked)
    throw ERegistryWriteError(
        QString("%1 cannot be saved: the file %2 cannot be read (%3).").arg(target, FFilePath, state.BlockReason));
  TRegHiveData next = state.Data;
  if (!change(next)) return;
  // Under the lock no other save of this hive is under way.
  RemoveLeftOverSaves(FFilePath, 0);
  QString error;
  if (!SaveWholeFile(FFilePath, next.Serialize(FRootName), &error))
    throw ERegistryWriteError(QString("%1 cannot be saved in %2: %3").arg(target, FFilePath, error));
  KeepGoodCopyOfHive(FFilePath);
  state.SeenCount = state.Counter.Increment();
  state.Data = std::move(next);
  state.Stamp = StampOfPath(state.NativePath);
}

bool TRegHive::KeyExists(const QString& key) const { return Current().KeyExists(key); }
QStringList TRegHive::SubKeyNames(const QString& key) const { return Current().SubKeyNames(key); }
QStringList TRegHive::ValueNames(const QString& key) const { return Current().ValueNames(key); }

bool TRegHive::ValueExists(const QString& key, const QString& name) const {
  return Current().Value(key, name) != nullptr;
}

std::optional<TRegValue> TRegHive::Value(const QString& key, const QString& name) const {
  const TRegValue* value = Current().Value(key, name);
  if (!value) return std::nullopt;
  return *value;
}

namespace {
[[noreturn]] void WrongType(const QString& key, const QString& name, TRegValueType stored, const QString& asked) {
  throw ERegistryTypeError(QString("The registry value \"%1\" is stored as %2, not as %3.")
                               .arg(ValuePath(key, name), TypeName(stored), asked));
}
}  // namespace

std::optional<QString> TRegHive::ReadString(const QString& key, const QString& name) const {
  const TRegValue* value = Current().Value(key, name);
  if (!value) return std::nullopt;
  if (value->Type != TRegValueType::String && value->Type != TRegValueType::ExpandString)
    WrongType(key, name, value->Type, "text");
  return value->Text;
}

std::optional<quint32> TRegHive::ReadDWord(const QString& key, const QString& name) const {
  const TRegValue* value = Current().Value(key, name);
  if (!value) return std::nullopt;
  if (value->Type != TRegValueType::DWord) WrongType(key, name, value->Type, "dword");
  return value->DWord;
}

std::optional<QByteArray> TRegHive::ReadBinary(const QString& key, const QString& name) const {
  const TRegValue* value = Current().Value(key, name);
  if (!value) return std::nullopt;
  if (value->Type != TRegValueType::Binary) WrongType(key, name, value->Type, "binary");
  return value->Bytes;
}

void TRegHive::CreateKey(const QString& key) {
  Change(key, [&](TRegHiveData& data) {
    if (data.KeyExists(key)) return false;
    data.CreateKey(key);
    return true;
  });
}

void TRegHive::WriteValue(const QString& key, const QString& name, const TRegValue& value) {
  Change(ValuePath(key, name), [&](TRegHiveData& data) {
    const TRegValue* old = data.Value(key, name);
    if (old && *old == value) return false;
    data.SetValue(key, name, value);
    return true;
  });
}

void TRegHive::WriteString(const QString& key, const QString& name, const QString& text) {
  WriteValue(key, name, TRegValue::String(text));
}

void TRegHive::WriteExpandString(const QString& key, const QString& name, const QString& text) {
  WriteValue(key, name, TRegValue::ExpandString(text));
}

void TRegHive::WriteDWord(const QString& key, const QString& name, quint32 value) {
  WriteValue(key, name, TRegValue::FromDWord(value));
}

void TRegHive::WriteBinary(const QString& key, const QString& name, const QByteArray& bytes) {
  WriteValue(key, name, TRegValue::Binary(bytes));
}

bool TRegHive::DeleteValue(const QString& key, const QString& name) {
  bool deleted = false;
  Change(ValuePath(key, name), [&](TRegHiveData& data) { return deleted = data.DeleteValue(key, name); });
  return deleted;
}

bool TRegHive::DeleteKey(const QString& key) {
  bool deleted = false;
  Change(key, [&](TRegHiveData& data) { return deleted = data.DeleteKey(key); });
  return deleted;
}

void TRegHive::Update(const std::function<void(TRegHiveData&)>& change) {
  Change({}, [&](TRegHiveData& data) {
    change(data);
    return true;
  });
}

TRegistry::TRegistry(const QString& folder)
    : FCurrentUser(folder + "/user.reg", "HKEY_CURRENT_USER"),
      FLocalMachine(folder + "/machine.reg", "HKEY_LOCAL_MACHINE"),
      FClassesRoot(folder + "/classes.reg", "HKEY_CLASSES_ROOT") {}

TRegistry& Registry() {
  static TRegistry registry(ConfigFolder());
  return registry;
}
