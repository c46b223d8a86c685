#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Security zones: 0 local computer, 1 local intranet, 2 trusted sites,
// 3 Internet, 4 restricted sites; -1 unknown.
namespace Zones {
constexpr int kUnknown = -1;
constexpr int kLocal = 0;
constexpr int kIntranet = 1;
constexpr int kTrusted = 2;
constexpr int kInternet = 3;
constexpr int kRestricted = 4;
}  // namespace Zones

// One entry of a zone's site list: "scheme://host", where the host may start
// with "*." to take in the domain and every name under it.
struct TZoneSite {
  QString Pattern;
  int Zone = Zones::kInternet;
  bool operator==(const TZoneSite&) const = default;
};

// The pattern that stands for an address's site: its scheme, "://" and its
// host, each trimmed; empty when the address has no scheme or no host.
QString SitePattern(const QString& address);

// Whether text is a pattern a zone's list can hold ("scheme://host" or
// "scheme://*.host").
bool IsSitePattern(const QString& text);

// Whether a pattern covers the address: the same scheme (letter case aside)
// and the same host, or for "*.name" the name itself or a name ending in
// ".name". A pattern that is no "scheme://host" covers nothing.
bool PatternCovers(const QString& pattern, const QUrl& address);

// The zone of an address: file addresses and the program's own pages are the
// local computer; a site in a list is in that list's zone (an exact host
// before a "*." pattern, a longer pattern before a shorter one, and among
// equals the stricter zone); a host without a dot is on the intranet; every
// other address is on the Internet. A blob address is of the zone of the
// page that made it. An address that cannot be parsed is unknown.
int ZoneOfAddress(const QString& address, const QList<TZoneSite>& sites);
