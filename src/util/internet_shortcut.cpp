#include "util/internet_shortcut.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <utility>

#include "util/errors.h"
#include "util/text_codec.h"

bool IsInternetShortcut(const QString& path) { return path.toUpper().endsWith(QLatin1String(".URL")); }

QString ShortcutTarget(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return ShortcutTargetInText(file.read(64 * 1024));
}

namespace {
QStringList TextLines(const QByteArray& bytes) {
  return DecodeText(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

bool IsSectionLine(const QString& line) { return line.startsWith(QLatin1Char('[')); }

bool IsShortcutSection(const QString& line) {
  return line.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
}

bool IsUrlLine(const QString& line) {
  const int equals = line.indexOf(QLatin1Char('='));
  return equals > 0 && line.left(equals).trimmed().compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0;
}
}  // namespace

QString ShortcutTargetInText(const QByteArray& bytes) {
  bool inSection = false;
  for (const QString& raw : TextLines(bytes)) {
    const QString line = raw.trimmed();
    if (IsSectionLine(line)) {
      inSection = IsShortcutSection(line);
    } else if (inSection && IsUrlLine(line)) {
      return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
  }
  return QString();
}

QString WithShortcutResolved(const QString& text) {
  return IsInternetShortcut(text) && QFileInfo::exists(text) ? ShortcutTarget(text) : text;
}

QByteArray ShortcutTextWithTarget(const QByteArray& existing, const QString& url) {
  QString safeUrl = url.trimmed();
  safeUrl.replace(QLatin1Char('\r'), QLatin1String("%0D")).replace(QLatin1Char('\n'), QLatin1String("%0A"));
  const QString urlLine = QStringLiteral("URL=") + safeUrl;
  QStringList out;
  bool inSection = false;
  bool written = false;
  const auto writeOnce = [&] {
    if (!std::exchange(written, true)) out.append(urlLine);
  };
  for (const QString& raw : TextLines(existing)) {
    const QString line = raw.trimmed();
    if (IsSectionLine(line)) {
      if (inSection) writeOnce();
      inSection = IsShortcutSection(line);
    } else if (inSection && IsUrlLine(line)) {
      writeOnce();
      continue;
    }
    out.append(raw);
  }
  while (!out.isEmpty() && out.last().trimmed().isEmpty()) out.removeLast();
  if (inSection) writeOnce();
  if (!written) out << QStringLiteral("[InternetShortcut]") << urlLine;
  return (out.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

void WriteInternetShortcut(const QString& path, const QString& url) {
  QByteArray existing;
  if (QFile old(path); old.open(QIODevice::ReadOnly)) existing = old.read(64 * 1024);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(ShortcutTextWithTarget(existing, url)) < 0 || !file.commit())
    throw EFileError(QStringLiteral("Cannot write the shortcut %1: %2").arg(path, file.errorString()));
}
