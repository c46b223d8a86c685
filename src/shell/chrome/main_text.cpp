/*
 * Looks up the translation of a prefixed constant and passes the whole value along as the
 * fallback.
 */
#include "shell/chrome/main_text.h"

#include "settings/language.h"

QString MainText(const char* value) {
  if (value == nullptr) return QString();
  const QString text = QString::fromLatin1(value);
  // Both prefixes are two characters long: "__MenuFile" gives "MenuFile".
  const QString key = text.mid(2);
  if (text.startsWith(QLatin1String("__"))) return Language().GetString(QStringLiteral("MAIN"), key, text);
  if (text.startsWith(QLatin1String("~~"))) return Language().GetGlobal(key, text);
  return text;
}
