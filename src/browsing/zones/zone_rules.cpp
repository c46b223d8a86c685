/*
 * Decides the zone of an address by parsing it, ranking each listed pattern with Fit and falling
 * back on the shape of the host when no pattern fits. ParsePattern is the one gate for patterns:
 * text it rejects fits nothing and is no site pattern. The functions keep no state and take the
 * list from the caller.
 */
#include "browsing/zones/zone_rules.h"

#include <QHostAddress>

namespace {
constexpr char kWildcard[] = "*.";

// The schemes of the program's own pages and of documents on this computer.
bool IsLocalScheme(const QString& scheme) {
  static const QStringList local = {"file", "about", "varkelion-error", "qrc", "view-source"};
  // The comparison is exact, so the caller passes the scheme in lower case.
  return local.contains(scheme);
}

struct TParsedPattern {
  QString Scheme;
  QString Host;  // without "*."
  bool Wildcard = false;
};

std::optional<TParsedPattern> ParsePattern(const QString& pattern) {
  const qsizetype separator = pattern.indexOf(QLatin1String("://"));
  // Rejects a missing separator (-1) and an empty scheme (0) together.
  if (separator <= 0) return std::nullopt;
  TParsedPattern parsed{pattern.left(separator).trimmed().toLower(), pattern.mid(separator + 3).trimmed().toLower()};
  if (parsed.Host.startsWith(QLatin1String(kWildcard))) {
    parsed.Wildcard = true;
    parsed.Host = parsed.Host.mid(2);
  }
  if (parsed.Host.isEmpty() || parsed.Host.contains(u'/') || parsed.Host.contains(u'*')) return std::nullopt;
  return parsed;
}

// How closely a pattern fits a host: 0 not at all; an exact host ranks above
// every wildcard, a longer wildcard above a shorter one.
int Fit(const QString& pattern, const QUrl& address) {
  // For the host "a.b.example.org", "*.example.org" scores 11 + 1 = 12 and "*.b.example.org" 13 +
  // 1 = 14. An exact host scores 1 << 20, far beyond the length of a DNS name.
  const std::optional<TParsedPattern> parsed = ParsePattern(pattern);
  if (!parsed || parsed->Scheme != address.scheme().toLower()) return 0;
  const QString host = address.host(QUrl::FullyEncoded).toLower();
  if (!parsed->Wildcard) return host == parsed->Host ? 1 << 20 : 0;
  // The dot put before the name keeps "badexample.org" from matching "*.example.org".
  const bool inside = host == parsed->Host || host.endsWith(u'.' + parsed->Host);
  return inside ? int(parsed->Host.size()) + 1 : 0;
}

bool IsBlob(const QUrl& url) { return url.scheme().compare(QLatin1String("blob"), Qt::CaseInsensitive) == 0; }

bool IsNumericHost(const QString& host) { return !QHostAddress(host).isNull(); }
}  // namespace

QString SitePattern(const QString& address) {
  const QUrl url(address.trimmed());
  const QString scheme = url.scheme().trimmed();
  const QString host = url.host(QUrl::FullyEncoded).trimmed();
  if (!url.isValid() || scheme.isEmpty() || host.isEmpty()) return {};
  return scheme + QStringLiteral("://") + host;
}

bool IsSitePattern(const QString& text) { return ParsePattern(text).has_value(); }

bool PatternCovers(const QString& pattern, const QUrl& address) { return Fit(pattern, address) > 0; }

int ZoneOfAddress(const QString& address, const QList<TZoneSite>& sites) {
  QUrl url(address.trimmed());
  // A blob's address names the page that made it: it is of that page's zone.
  if (IsBlob(url)) url = QUrl(url.path());
  // Only one blob layer is unwrapped. What is still a blob, or has no scheme left, as with
  // "blob:null/1", is unknown.
  if (!url.isValid() || url.scheme().isEmpty() || IsBlob(url)) return Zones::kUnknown;
  if (IsLocalScheme(url.scheme().toLower())) return Zones::kLocal;
  // On equal fits the higher zone number wins, so a pattern listed in both 2 and 4 gives 4
  // whatever the list's order.
  int bestFit = 0;
  int zone = Zones::kUnknown;
  for (const TZoneSite& site : sites) {
    const int fit = Fit(site.Pattern, url);
    if (fit > bestFit || (fit > 0 && fit == bestFit && site.Zone > zone)) {
      bestFit = fit;
      zone = site.Zone;
    }
  }
  if (bestFit > 0) return zone;
  const QString host = url.host(QUrl::FullyEncoded);
  // An IPv6 address such as "::1" has no dot either; the numeric check keeps it out of the
  // intranet.
  if (!host.isEmpty() && !host.contains(u'.') && !IsNumericHost(host)) return Zones::kIntranet;
  return Zones::kInternet;
}
