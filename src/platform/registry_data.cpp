// The in-memory hive: keys in file order with a case-insensitive index.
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

QString LeafOf(const QString& key) { return key.mid(key.lastIndexOf(u'\\') + 1); }

bool HasLineBreak(const QString& text) {
  return text.contains(u'\n') || text.contains(u'\r');
}

void ThrowIfUnstorable(const QString& key, const QString& name) {
  const QString problem = TRegHiveData::UnstorableReason(key, name);
  if (!problem.isEmpty())
    throw ERegistryWriteError(QString("The registry name \"%1\\%2\" cannot be stored: %3.").arg(key, name, problem));
}

bool IsBelow(const QString& path, const QString& ancestor) {
  return path.size() > ancestor.size() && path[ancestor.size()] == u'\\' &&
         TNoCaseKey{path.left(ancestor.size())} == TNoCaseKey{ancestor};
}
}  // namespace

void TRegHiveData::TKey::ReindexValues() {
  ValueIndex.clear();
  for (int i = 0; i < Values.size(); ++i) ValueIndex.insert(TNoCaseKey{Values[i].first}, i);
}

int TRegHiveData::IndexOf(const QString& key) const {
  return FIndex.value(TNoCaseKey{NormalKey(key)}, -1);
}

void TRegHiveData::ReindexKeys() {
  FIndex.clear();
  for (int i = 0; i < FKeys.size(); ++i) FIndex.insert(TNoCaseKey{FKeys[i].Path}, i);
}

QString TRegHiveData::UnstorableReason(const QString& key, const QString& name) {
  const QString path = NormalKey(key);
  if (HasLineBreak(path) || HasLineBreak(name)) return QStringLiteral("it contains a line break");
  if (path.size() > kMaxKeyLength) return QString("the key path is longer than %1 characters").arg(kMaxKeyLength);
  if (path.count(u'\\') >= kMaxKeyDepth) return QString("the key path has more than %1 levels").arg(kMaxKeyDepth);
  return {};
}

int TRegHiveData::AppendKey(const QString& storedPath) {
  FKeys.append(TKey{storedPath, {}, {}});
  const int index = int(FKeys.size() - 1);
  FIndex.insert(TNoCaseKey{storedPath}, index);
  return index;
}

// From the top down, each missing key is added after its parent and spelt as
// its parent was first written.
int TRegHiveData::EnsureKey(const QString& key) {
  const QString path = NormalKey(key);
  const int existing = FIndex.value(TNoCaseKey{path}, -1);
  if (existing >= 0) return existing;
  ThrowIfUnstorable(path, QString());
  if (path.isEmpty()) return AppendKey(path);
  int index = -1;
  for (qsizetype from = 0; from < path.size();) {
    qsizetype end = path.indexOf(u'\\', from);
    if (end < 0) end = path.size();
    const int found = FIndex.value(TNoCaseKey{path.left(end)}, -1);
    index = found >= 0 ? found
                       : AppendKey(index < 0 ? path.left(end) : FKeys[index].Path + u'\\' + path.mid(from, end - from));
    from = end + 1;
  }
  return index;
}

bool TRegHiveData::KeyExists(const QString& key) const { return IndexOf(key) >= 0; }

QStringList TRegHiveData::SubKeyNames(const QString& key) const {
  const QString parent = NormalKey(key);
  QStringList names;
  for (const TKey& each : FKeys) {
    const bool child = parent.isEmpty() ? !each.Path.isEmpty() && !each.Path.contains(u'\\')
                                        : IsBelow(each.Path, parent) &&
                                              each.Path.indexOf(u'\\', parent.size() + 1) < 0;
    if (child) names.append(LeafOf(each.Path));
  }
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
  TKey& target = FKeys[EnsureKey(key)];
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

bool TRegHiveData::DeleteKey(const QString& key) {
  const QString path = NormalKey(key);
  if (path.isEmpty() || IndexOf(path) < 0) return false;
  FKeys.removeIf([&](const TKey& each) {
    return TNoCaseKey{each.Path} == TNoCaseKey{path} || IsBelow(each.Path, path);
  });
  ReindexKeys();
  return true;
}
