#pragma once

#include <QChar>
#include <QString>
#include <cstddef>

// A name that compares and hashes without regard to letter case while keeping
// the case it was written with. Folding is per UTF-16 unit so that the hash and
// the comparison always agree; names are almost always ASCII, which takes the
// fast path.
struct TNoCaseKey {
  QString Text;
};

inline char16_t FoldCaseUnit(char16_t unit) {
  if (unit < 0x80) return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + 32) : unit;
  return char16_t(QChar::toCaseFolded(char32_t(unit)));
}

inline size_t qHash(const TNoCaseKey& key, size_t seed = 0) noexcept {
  size_t hash = seed ^ size_t(key.Text.size());
  for (const QChar c : key.Text) hash = hash * 31 + FoldCaseUnit(c.unicode());
  return hash;
}

inline bool operator==(const TNoCaseKey& a, const TNoCaseKey& b) noexcept {
  const qsizetype size = a.Text.size();
  if (size != b.Text.size()) return false;
  const QChar* left = a.Text.constData();
  const QChar* right = b.Text.constData();
  for (qsizetype i = 0; i < size; ++i)
    if (left[i] != right[i] && FoldCaseUnit(left[i].unicode()) != FoldCaseUnit(right[i].unicode()))
      return false;
  return true;
}
