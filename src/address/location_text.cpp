#include "address/location_text.h"

#include <QHostAddress>
#include <QRegularExpression>

#include "settings/list_file.h"
#include "util/url_strings.h"

namespace {
// Schemes whose addresses may hold blanks ("javascript:a(1, 2)").
bool IsScriptOrDataScheme(const QString& scheme) {
  static const QStringList schemes = {"javascript", "data", "view-source", "about", "mailto"};
  return schemes.contains(scheme.toLower());
}

// "scheme:" in front; a word followed by a port ("intranet:8080/x") is a host.
bool HasScheme(const QString& text) {
  static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
  static const QRegularExpression port(QStringLiteral("^\\d{1,5}([/?#].*)?$"));
  const QRegularExpressionMatch match = scheme.match(text);
  if (!match.hasMatch()) return false;
  const QString rest = text.mid(match.capturedEnd());
  if (rest.startsWith(QLatin1String("//")) || IsScriptOrDataScheme(match.captured(1))) return true;
  return !text.contains(' ') && !port.match(rest).hasMatch();
}

bool IsHostLabel(const QString& label) {
  if (label.isEmpty() || label.startsWith('-') || label.endsWith('-')) return false;
  for (const QChar c : label)
    if (!c.isLetterOrNumber() && c != '-') return false;
  return true;
}

// A host name with a dot whose last label is not all digits (so "3.14" is
// no host), "localhost", or an IP address.
bool IsHostName(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  if (host.startsWith('[') && host.endsWith(']')) return !QHostAddress(host.mid(1, host.size() - 2)).isNull();
  const QStringList labels = host.split('.');
  if (labels.size() == 4 && QHostAddress(host).protocol() == QAbstractSocket::IPv4Protocol) return true;
  if (labels.size() < 2) return false;
  for (const QString& label : labels)
    if (!IsHostLabel(label)) return false;
  bool numeric = false;
  labels.last().toInt(&numeric);
  return !numeric;
}

// host[:port][/path|?query|#fragment]
bool LooksLikeHost(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^(\\[[^\\]]*\\]|[^/?#:\\[\\]]+)(:(\\d{1,5}))?([/?#].*)?$"));
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch()) return false;
  const QString host = match.captured(1);
  // A bare word with a port ("intranet:8080") is a host too.
  if (!match.captured(3).isEmpty() && IsHostLabel(host)) return true;
  return IsHostName(host);
}
}  // namespace

QString SearchPageAddress(const QString& address) {
  QString page = address;
  const qsizetype marker = page.indexOf(QLatin1String("%s"));
  return marker < 0 ? page : page.replace(marker, 2, QString());
}

QString SearchAddress(const QStringList& searchEngines, const QString& words) {
  for (const QString& entry : searchEngines) {
    QString address = TNameValueList::ValueIn(entry).trimmed();
    const qsizetype marker = address.indexOf(QLatin1String("%s"));
    if (marker < 0) continue;
    return address.replace(marker, 2, UrlEncode(words));
  }
  return {};
}

QString ResolveLocationText(const QString& text, const QStringList& searchEngines) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith('/') || HasScheme(trimmed)) return trimmed;
  if (!trimmed.contains(' ') && LooksLikeHost(trimmed)) return QStringLiteral("http://") + trimmed;
  const QString search = SearchAddress(searchEngines, trimmed);
  return search.isEmpty() ? trimmed : search;
}
