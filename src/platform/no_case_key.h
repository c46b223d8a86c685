#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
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

// The hash and the comparison of TNoCaseKey, also for names held as views.
inline size_t NoCaseHash(QStringView text, size_t seed = 0) noexcept {
  size_t hash = seed ^ size_t(text.size());
  for (const QChar c : text) hash = hash * 31 + FoldCaseUnit(c.unicode());
  return hash;
}

inline bool EqualNoCase(QStringView a, QStringView b) noexcept {
  const qsizetype size = a.size();
  if (size != b.size()) return false;
  for (qsizetype i = 0; i < size; ++i)
    if (a[i] != b[i] && FoldCaseUnit(a[i].unicode()) != FoldCaseUnit(b[i].unicode())) return false;
  return true;
}

inline size_t qHash(const TNoCaseKey& key, size_t seed = 0) noexcept { return NoCaseHash(key.Text, seed); }

inline bool operator==(const TNoCaseKey& a, const TNoCaseKey& b) noexcept { return EqualNoCase(a.Text, b.Text); }
