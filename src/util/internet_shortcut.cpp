#include "util/internet_shortcut.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "util/text_codec.h"

bool IsInternetShortcut(const QString& path) { return path.toUpper().endsWith(QLatin1String(".URL")); }

QString ShortcutTarget(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return ShortcutTargetInText(file.read(64 * 1024));
}

QString ShortcutTargetInText(const QByteArray& bytes) {
  bool inSection = false;
  const QStringList lines = DecodeText(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inSection = line.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
      continue;
    }
    const int equals = line.indexOf(QLatin1Char('='));
    if (inSection && equals > 0 && line.left(equals).trimmed().compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0)
      return line.mid(equals + 1).trimmed();
  }
  return QString();
}

QString WithShortcutResolved(const QString& text) {
  return IsInternetShortcut(text) && QFileInfo::exists(text) ? ShortcutTarget(text) : text;
}
