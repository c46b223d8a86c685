#include "address/link_shortcut.h"

#include "util/url_host.h"

namespace {
QString NameFromTitle(const QString& title) {
  if (title.contains(QLatin1String("//"))) {
    const qsizetype cut = std::max(title.lastIndexOf('/'), title.lastIndexOf('\\'));
    return title.mid(cut + 1);
  }
  QString name;
  for (const QChar c : title)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ') name += c;
  return name;
}

// "." and ".." name folders, not files.
QString UsableName(const QString& name) {
  const QString trimmed = name.trimmed();
  return trimmed == QLatin1String(".") || trimmed == QLatin1String("..") ? QString() : trimmed;
}
}  // namespace

QString ShortcutFileName(const QString& title, const QString& address) {
  QString name = UsableName(NameFromTitle(title));
  if (name.isEmpty()) name = UrlHost(address);
  if (name.isEmpty()) name = QStringLiteral("Shortcut");
  return name + QStringLiteral(".url");
}

QByteArray ShortcutFileText(const QString& address) {
  return QByteArray("[InternetShortcut]\r\nURL=") + address.toUtf8() + "\r\n";
}
