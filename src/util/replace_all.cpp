#include "util/replace_all.h"

namespace {
QString Replaced(QString text, const QString& before, const QString& after, Qt::CaseSensitivity cs) {
  if (before.isEmpty()) return text;
  return text.replace(before, after, cs);
}
}  // namespace

QString ReplaceAll(const QString& text, const QString& before, const QString& after) {
  return Replaced(text, before, after, Qt::CaseSensitive);
}

QString ReplaceAllIgnoringCase(const QString& text, const QString& before, const QString& after) {
  return Replaced(text, before, after, Qt::CaseInsensitive);
}
