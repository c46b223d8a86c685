// The in-memory hive: keys in file order with a case-insensitive index.
#include "platform/registry.h"

namespace {
// "\\Software\\X\\" and "Software\\X" are the same key.
QString NormalKey(const QString& key) {
  if (!key.startsWith(u'\\') && !key.endsWith(u'\\')) return key;
  qsizetype first = 0;
  qsizetype last = key.size();
  while (first < last && key[first] == u'\\') ++first;
  while (last > first && key[last - 1] == u'\\') --last;
  return key.mid(first, last - first);
}

QString ParentOf(const QString& key) {
  const qsizetype slash = key.lastIndexOf(u'\\');
  return slash < 0 ? QString() : key.left(slash);
}

QString LeafOf(const QString& key) { return key.mid(key.lastIndexOf(u'\\') + 1); }

bool HasLineBreak(const QString& text) {
  return text.contains(u'\n') || text.contains(u'\r');
}

void CheckStorableName(const QString& key, const QString& name) {
  if (HasLineBreak(key) || HasLineBreak(name))
    throw ERegistryWriteError(
        QString("The registry name \"%1\\%2\" contains a line break and cannot be stored.").arg(key, name));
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

int TRegHiveData::EnsureKey(const QString& key) {
  const QString path = NormalKey(key);
  const int existing = FIndex.value(TNoCaseKey{path}, -1);
  if (existing >= 0) return existing;
  CheckStorableName(path, QString());
  QString stored = path;
  const QString parent = ParentOf(path);
  if (!parent.isEmpty()) stored = FKeys[EnsureKey(parent)].Path + u'\\' + LeafOf(path);
  FKeys.append(TKey{stored, {}, {}});
  FIndex.insert(TNoCaseKey{stored}, int(FKeys.size() - 1));
  return int(FKeys.size() - 1);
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
  CheckStorableName(key, name);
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
