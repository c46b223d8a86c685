// The in-memory hive: keys in file order, each knowing its parent, with a
// case-insensitive index of every key's children. A key is found or made by
// one walk over its path, name by name, so that the work and the memory grow
// with the length of the path, however deep it is.
#include "platform/registry.h"

namespace {
// Past these a key path is not one the program writes: a file that holds one
// is damaged, and a write of one is refused.
constexpr qsizetype kMaxKeyDepth = 512;
constexpr qsizetype kMaxKeyLength = 16 * 1024;

// The one spelling of a key path: its names between single backslashes.
// "\\Software\\\\X\\" and "Software\\X" are the same key.
QString NormalKey(const QString& key) {
  if (!key.startsWith(u'\\') && !key.endsWith(u'\\') && !key.contains(u"\\\\")) return key;
  return key.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

// Where the name of a normal key path that starts at from ends.
qsizetype NameEnd(const QString& path, qsizetype from) {
  const qsizetype end = path.indexOf(u'\\', from);
  return end < 0 ? path.size() : end;
}

bool HasLineBreak(const QString& text) {
  return text.contains(u'\n') || text.contains(u'\r');
}

void ThrowIfUnstorable(const QString& key, const QString& name) {
  const QString problem = TRegHiveData::UnstorableReason(key, name);
  if (!problem.isEmpty())
    throw ERegistryWriteError(QString("The registry name \"%1\\%2\" cannot be stored: %3.").arg(key, name, problem));
}

// Agrees with TNoCaseKey: letter case does not count.
size_t ChildHash(int parent, QStringView name) { return NoCaseHash(name, size_t(parent + 2) * 0x9E3779B97F4A7C15ull); }
}  // namespace

void TRegHiveData::TKey::ReindexValues() {
  ValueIndex.clear();
  for (int i = 0; i < Values.size(); ++i) ValueIndex.insert(TNoCaseKey{Values[i].first}, i);
}

QString TRegHiveData::UnstorableReason(const QString& key, const QString& name) {
  const QString path = NormalKey(key);
  if (HasLineBreak(path) || HasLineBreak(name)) return QStringLiteral("it contains a line break");
  if (path.size() > kMaxKeyLength) return QString("the key path is longer than %1 characters").arg(kMaxKeyLength);
  if (path.count(u'\\') >= kMaxKeyDepth) return QString("the key path has more than %1 levels").arg(kMaxKeyDepth);
  return {};
}

int TRegHiveData::ChildOf(int parent, QStringView name) const {
  const auto [first, last] = FChildren.equal_range(ChildHash(parent, name));
  for (auto it = first; it != last; ++it)
    if (FKeys[*it].Parent == parent && EqualNoCase(FKeys[*it].Name, name)) return *it;
  return -1;
}

// The root key itself is the top level's child without a name.
int TRegHiveData::IndexOf(const QString& key) const {
  const QString path = NormalKey(key);
  if (path.isEmpty()) return ChildOf(kTopLevel, path);
  int index = kTopLevel;
  for (qsizetype from = 0; from < path.size();) {
    const qsizetype end = NameEnd(path, from);
    index = ChildOf(index, QStringView(path).sliced(from, end - from));
    if (index < 0) return -1;
    from = end + 1;
  }
  return index;
}

int TRegHiveData::AppendKey(int parent, const QString& name) {
  FKeys.append(TKey{name, parent, {}, {}});
  const int index = int(FKeys.size() - 1);
  FChildren.insert(ChildHash(parent, name), index);
  return index;
}

// From the top down, each missing key is added after its parent.
int TRegHiveData::EnsureKey(const QString& key) {
  const QString path = NormalKey(key);
  ThrowIfUnstorable(path, QString());
  if (path.isEmpty()) {
    const int root = ChildOf(kTopLevel, path);
    return root >= 0 ? root : AppendKey(kTopLevel, path);
  }
  int index = kTopLevel;
  for (qsizetype from = 0; from < path.size();) {
    const qsizetype end = NameEnd(path, from);
    const QStringView name = QStringView(path).sliced(from, end - from);
    const int found = ChildOf(index, name);
    index = found >= 0 ? found : AppendKey(index, name.toString());
    from = end + 1;
  }
  return index;
}

void TRegHiveData::ReindexKeys() {
  FChildren.clear();
  for (int i = 0; i < FKeys.size(); ++i) FChildren.insert(ChildHash(FKeys[i].Parent, FKeys[i].Name), i);
}

QStringList TRegHiveData::KeyPaths() const {
  QStringList paths;
  paths.reserve(FKeys.size());
  for (const TKey& key : FKeys)
    paths.append(key.Parent == kTopLevel ? key.Name : paths[key.Parent] + u'\\' + key.Name);
  return paths;
}

bool TRegHiveData::KeyExists(const QString& key) const { return IndexOf(key) >= 0; }

QStringList TRegHiveData::SubKeyNames(const QString& key) const {
  const bool topLevel = NormalKey(key).isEmpty();
  const int parent = topLevel ? kTopLevel : IndexOf(key);
  QStringList names;
  if (parent < 0 && !topLevel) return names;
  for (const TKey& each : FKeys)
    if (each.Parent == parent && !each.Name.isEmpty()) names.append(each.Name);
  return names;
}

QStringList TRegHiveData::ValueNames(const QString& key) const {
  const int index = IndexOf(key);
  QStringList names;
  if (index < 0) return names;
  for (const auto& value : FKeys[index].Values) names.append(value.first);
  return names;
}

const TRegValue* TRegHiveData::Value(const QString& key, const QString& name) const {
  const int index = IndexOf(key);
  if (index < 0) return nullptr;
  const TKey& found = FKeys[index];
  const int position = found.IndexOfValue(name);
  return position < 0 ? nullptr : &found.Values[position].second;
}

void TRegHiveData::CreateKey(const QString& key) { EnsureKey(key); }

void TRegHiveData::SetValue(const QString& key, const QString& name, const TRegValue& value) {
  ThrowIfUnstorable(key, name);
  SetValueOf(EnsureKey(key), name, value);
}

void TRegHiveData::SetValueOf(int index, const QString& name, const TRegValue& value) {
  TKey& target = FKeys[index];
  const int position = target.IndexOfValue(name);
  if (position >= 0) {
    target.Values[position].second = value;
    return;
  }
  target.Values.append({name, value});
  target.ValueIndex.insert(TNoCaseKey{name}, int(target.Values.size() - 1));
}

bool TRegHiveData::DeleteValue(const QString& key, const QString& name) {
  const int index = IndexOf(key);
  if (index < 0) return false;
  TKey& target = FKeys[index];
  const int position = target.IndexOfValue(name);
  if (position < 0) return false;
  target.Values.removeAt(position);
  target.ReindexValues();
  return true;
}

// Parents come before their children, so one pass marks the whole subtree;
// the keys that stay keep their order and learn their parents' new places.
bool TRegHiveData::DeleteKey(const QString& key) {
  if (NormalKey(key).isEmpty()) return false;
  const int doomed = IndexOf(key);
  if (doomed < 0) return false;
  QList<int> moved(FKeys.size(), -1);
  QList<TKey> kept;
  for (int i = 0; i < FKeys.size(); ++i) {
    const int parent = FKeys[i].Parent;
    if (i == doomed || (parent != kTopLevel && moved[parent] < 0)) continue;
    moved[i] = int(kept.size());
    kept.append(std::move(FKeys[i]));
    if (parent != kTopLevel) kept.last().Parent = moved[parent];
  }
  FKeys = std::move(kept);
  ReindexKeys();
  return true;
}
