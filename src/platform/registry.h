#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/no_case_key.h"
#include "util/errors.h"

// The registry: three hives (current user, local machine, classes root), each
// one text file in the REGEDIT4 export format in the per-user config folder.
//
// Key paths are relative to the hive's root and use backslashes
// ("Software\\Quandrell\\Varkelion\\CurrentVersion"); key and value names
// match without regard to letter case, as the program expects. The empty
// value name is the key's default value ("@" in the file). Enumeration gives
// names in the order of the file.
//
// Every write is atomic (the whole file is written to a temporary file and
// renamed) and is taken under a cross-process lock, after re-reading the file
// when another process changed it, so two processes never lose each other's
// values. A read re-loads the file only when it changed on disk: a write
// through this class is seen by the very next read in any process of the
// user; a file edited by hand within about half a second.

enum class TRegValueType { String, ExpandString, DWord, Binary };

struct TRegValue {
  TRegValueType Type = TRegValueType::String;
  QString Text;         // String and ExpandString
  quint32 DWord = 0;    // DWord
  QByteArray Bytes;     // Binary

  static TRegValue String(QString text) { return {TRegValueType::String, std::move(text), 0, {}}; }
  static TRegValue ExpandString(QString text) { return {TRegValueType::ExpandString, std::move(text), 0, {}}; }
  static TRegValue FromDWord(quint32 value) { return {TRegValueType::DWord, {}, value, {}}; }
  static TRegValue Binary(QByteArray bytes) { return {TRegValueType::Binary, {}, 0, std::move(bytes)}; }
  bool operator==(const TRegValue&) const = default;
};

// A value stored with another type than the one asked for; names the value.
class ERegistryTypeError : public EVarkelionError {
 public:
  using EVarkelionError::EVarkelionError;
};

// A key or value the registry cannot write (the hive file cannot be saved).
class ERegistryWriteError : public EVarkelionError {
 public:
  using EVarkelionError::EVarkelionError;
};

// The in-memory content of one hive: keys in file order, each with its values
// in file order. Also the unit of change inside TRegHive::Update. Finding or
// making a key costs time in proportion to the length of its path.
class TRegHiveData {
 public:
  bool KeyExists(const QString& key) const;
  QStringList SubKeyNames(const QString& key) const;
  QStringList ValueNames(const QString& key) const;
  const TRegValue* Value(const QString& key, const QString& name) const;

  // Key paths are taken in one spelling: leading, trailing and doubled
  // backslashes do not count ("\\A\\\\B\\" is "A\\B"). Names the file cannot
  // hold (see UnstorableReason) throw ERegistryWriteError.
  void CreateKey(const QString& key);  // with its missing parents
  void SetValue(const QString& key, const QString& name, const TRegValue& value);  // creates the key
  bool DeleteValue(const QString& key, const QString& name);
  bool DeleteKey(const QString& key);  // with its subtree

  // Why a key path or value name cannot be stored in the file (a line break,
  // a key path of more than 512 levels or 16 KB); empty when it can.
  static QString UnstorableReason(const QString& key, const QString& name);

  // REGEDIT4 text. Parse throws ERegistryParseError on text it cannot read.
  QByteArray Serialize(const QString& rootName) const;
  static TRegHiveData Parse(const QByteArray& text, const QString& rootName);

 private:
  static constexpr int kTopLevel = -1;  // the parent of top-level keys
  struct TKey {
    QString Name;  // as first written; the root key's is empty
    int Parent = kTopLevel;
    QList<QPair<QString, TRegValue>> Values;
    QHash<TNoCaseKey, int> ValueIndex;  // name -> position in Values
    int IndexOfValue(const QString& name) const { return ValueIndex.value(TNoCaseKey{name}, -1); }
    void ReindexValues();
  };
  int IndexOf(const QString& key) const;
  int ChildOf(int parent, QStringView name) const;
  int EnsureKey(const QString& key);
  int AppendKey(int parent, const QString& name);
  void SetValueOf(int index, const QString& name, const TRegValue& value);
  QStringList KeyPaths() const;  // of every key, in file order
  void ReindexKeys();
  // A parent always comes before its children.
  QList<TKey> FKeys;                  // file order
  QMultiHash<size_t, int> FChildren;  // hash of (parent, name) -> position in FKeys
};

class ERegistryParseError : public EVarkelionError {
 public:
  using EVarkelionError::EVarkelionError;
};

class TRegHive {
 public:
  // rootName is the hive's name in the file ("HKEY_CURRENT_USER").
  TRegHive(QString filePath, QString rootName);
  ~TRegHive();
  TRegHive(const TRegHive&) = delete;
  TRegHive& operator=(const TRegHive&) = delete;

  const QString& FilePath() const { return FFilePath; }

  bool KeyExists(const QString& key) const;
  QStringList SubKeyNames(const QString& key) const;
  QStringList ValueNames(const QString& key) const;
  bool ValueExists(const QString& key, const QString& name) const;
  std::optional<TRegValue> Value(const QString& key, const QString& name) const;

  // Typed reads: nullopt when the value is missing; ERegistryTypeError when it
  // is stored with another type. ReadString takes expandable strings too.
  std::optional<QString> ReadString(const QString& key, const QString& name) const;
  std::optional<quint32> ReadDWord(const QString& key, const QString& name) const;
  std::optional<QByteArray> ReadBinary(const QString& key, const QString& name) const;

  // Writes; each is one atomic, locked change of the file.
  void CreateKey(const QString& key);
  void WriteValue(const QString& key, const QString& name, const TRegValue& value);
  void WriteString(const QString& key, const QString& name, const QString& text);
  void WriteExpandString(const QString& key, const QString& name, const QString& text);
  void WriteDWord(const QString& key, const QString& name, quint32 value);
  void WriteBinary(const QString& key, const QString& name, const QByteArray& bytes);
  bool DeleteValue(const QString& key, const QString& name);
  bool DeleteKey(const QString& key);

  // Several changes as one atomic, locked write.
  void Update(const std::function<void(TRegHiveData&)>& change);

 private:
  class TState;
  const TRegHiveData& Current() const;
  void Refresh(bool locked) const;
  void SetAside(const QString& reason) const;     // a damaged file, kept as a dated copy
  void ReadAsEmpty(const QString& reason) const;  // a damaged file that cannot be moved
  // One locked change; change returns false when it changed nothing, and then
  // nothing is saved. what names the key or value for error messages.
  void Change(const QString& what, const std::function<bool(TRegHiveData&)>& change);
  QString FFilePath;
  QString FRootName;
  std::unique_ptr<TState> FState;
};

// A damaged hive file the registry found: it was kept as Copy (empty when it
// could not be moved) and the hive reads as empty.
struct THiveDamage {
  QString File;
  QString Reason;
  QString Copy;
};
// Told of every damaged hive besides standard error (the application shows
// it to the person); called on the thread that read the file.
void SetHiveDamageListener(std::function<void(const THiveDamage&)> listener);

// The three hives of the process.
class TRegistry {
 public:
  explicit TRegistry(const QString& folder);
  TRegHive& CurrentUser() { return FCurrentUser; }
  TRegHive& LocalMachine() { return FLocalMachine; }
  TRegHive& ClassesRoot() { return FClassesRoot; }

 private:
  TRegHive FCurrentUser;
  TRegHive FLocalMachine;
  TRegHive FClassesRoot;
};

// The process's registry, in the per-user config folder; made on first use.
TRegistry& Registry();
