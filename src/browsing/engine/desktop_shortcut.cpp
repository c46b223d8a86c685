/*
 * Turns a page's title and address into a link file on disk. The title is cleaned twice for two
 * uses: ShortcutFileStem makes it fit the file system, while the Name entry keeps its slashes and
 * dots and is only trimmed and escaped. FreePath then picks a name no file has, and the finished
 * text is written in one go.
 */
#include "browsing/engine/desktop_shortcut.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "util/errors.h"
#include "util/whole_file.h"

namespace {
constexpr int kMaxStemLength = 120;

// Escapes of a desktop-entry string value.
QString EscapeValue(const QString& value) {
  QString out;
  for (const QChar c : value) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

QString FreePath(const QString& folder, const QString& stem) {
  QString path = folder + "/" + stem + ".desktop";
  // Counting starts at 2 because the plain name is the first: beside "News.desktop" the next link
  // is "News (2).desktop".
  for (int n = 2; QFileInfo::exists(path); ++n) path = folder + "/" + stem + QString(" (%1).desktop").arg(n);
  return path;
}
}  // namespace

QString ShortcutFileStem(const QString& title) {
  QString stem;
  for (const QChar c : title) stem += (c == '/' || c == '\\' || c.category() == QChar::Other_Control) ? QChar(' ') : c;
  stem = stem.simplified();
  while (stem.startsWith('.') || stem.startsWith(' ')) stem.remove(0, 1);
  // The cut can fall right after a blank, hence the second trim.
  stem = stem.left(kMaxStemLength).trimmed();
  return stem.isEmpty() ? QStringLiteral("Page") : stem;
}

QString WriteDesktopShortcut(const QString& folder, const QString& title, const QString& url) {
  QDir().mkpath(folder);
  const QString path = FreePath(folder, ShortcutFileStem(title));
  const QString encodedUrl = QString::fromUtf8(QUrl(url).toEncoded());
  const QString name = title.trimmed().isEmpty() ? encodedUrl : title.trimmed();
  const QString text = "[Desktop Entry]\nVersion=1.0\nType=Link\nName=" + EscapeValue(name) +
                       "\nURL=" + EscapeValue(encodedUrl) + "\nIcon=text-html\n";
  QString error;
  if (!SaveWholeFile(path, text.toUtf8(), &error))
    throw EFileError(QString("Cannot write the shortcut %1: %2").arg(path, error));
  return path;
}
