// The zone rules over addresses from pages and site lists from the registry,
// which a person may edit by hand. Input: the address on the first line,
// then one "zone pattern" per line.
#include "browsing/zones/zone_rules.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList lines = QString::fromUtf8(InputBytes(data, size)).split(u'\n');
  const QString address = lines.value(0);
  QList<TZoneSite> sites;
  // The zone manager hands on only the sites of a zone that exists.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const int siteZone = lines[i].section(u' ', 0, 0).toInt();
    if (siteZone >= Zones::kLocal && siteZone <= Zones::kRestricted)
      sites.append({lines[i].section(u' ', 1), siteZone});
  }
  const int zone = ZoneOfAddress(address, sites);
  FUZZ_CHECK(zone >= Zones::kUnknown && zone <= Zones::kRestricted);
  const QString pattern = SitePattern(address);
  if (!pattern.isEmpty()) {
    // What the security menu adds must put the page into that zone.
    FUZZ_CHECK(IsSitePattern(pattern));
    FUZZ_CHECK(PatternCovers(pattern, QUrl(address.trimmed())));
  }
  return 0;
}
