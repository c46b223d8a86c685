/*
 * Finds a zone's name by using its number as the index of a language key, so the table must keep
 * the order of the Zones constants.
 */
#include "browsing/zones/zone_names.h"

#include <iterator>

#include "settings/language.h"

namespace {
const char* const kZoneNameKeys[] = {"ZoneLocal", "ZoneIntranet", "ZoneTrusted", "ZoneInternet", "ZoneRestricted"};
}  // namespace

QString ZoneName(int zone) {
  if (zone < 0 || zone >= int(std::size(kZoneNameKeys))) return QString();
  return Language().GetText(QStringLiteral("MAIN"), QString::fromLatin1(kZoneNameKeys[zone]));
}
