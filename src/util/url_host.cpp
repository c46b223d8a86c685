#include "util/url_host.h"

#include <QUrl>

namespace {
bool IsNumeric(const QString& host) {
  for (const QChar c : host)
    if (!c.isDigit() && c != '.') return false;
  return true;
}

// The last `count` labels of the host (all of it when it has fewer).
QString LastLabels(const QString& host, int count) {
  qsizetype dot = host.size();
  for (int found = 0; found < count; ++found) {
    dot = dot > 0 ? host.lastIndexOf('.', dot - 1) : -1;
    if (dot < 0) return host;
  }
  return host.mid(dot + 1);
}
}  // namespace

QString UrlHost(const QString& url) {
  const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
  if (!parsed.isValid()) return {};
  return parsed.host(QUrl::FullyEncoded).trimmed();
}

QString RegistrableDomain(const QString& url) {
  const QString host = UrlHost(url);
  if (host.count('.') <= 1 || IsNumeric(host)) return host;
  const qsizetype lastDot = host.lastIndexOf('.');
  const bool countryCode = host.size() - lastDot - 1 == 2;
  return LastLabels(host, countryCode ? 3 : 2);
}
