/*
 * Answers zone questions from two registry keys, one holding a value per listed site and one a
 * value per Internet policy. No copy of either is kept here: each query reads through the hive
 * again, and ZoneOf passes the fresh list to ZoneOfAddress for matching. Changes that touch
 * several values are made inside a single FHive.Update callback.
 */
#include "browsing/zones/ie_zone_mgr.h"

#include "browsing/zones/zone_names.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
const QString kSitesKey = QString::fromLatin1(RegistryPaths::kZoneSitesKey);
const QString kPoliciesKey = QString::fromLatin1(RegistryPaths::kInternetZonePoliciesKey);

bool IsSiteZone(int zone) { return zone >= Zones::kLocal && zone <= Zones::kRestricted; }
}  // namespace

TIEZoneMgr::TIEZoneMgr(TRegHive& hive) : FHive(hive) {}

int TIEZoneMgr::ZoneOf(const QString& address) const { return ZoneOfAddress(address, Sites()); }

// A value of another type, or a zone number outside 0..4, is no entry: the
// list someone edited by hand still reads.
QList<TZoneSite> TIEZoneMgr::Sites() const {
  QList<TZoneSite> sites;
  for (const QString& pattern : FHive.ValueNames(kSitesKey)) {
    const std::optional<TRegValue> value = FHive.Value(kSitesKey, pattern);
    if (!value || value->Type != TRegValueType::DWord || !IsSiteZone(int(value->DWord))) continue;
    sites.append({pattern, int(value->DWord)});
  }
  return sites;
}

// The key is deleted first so that entries missing from sites disappear, then created again so
// that it exists even for an empty list. Entries with a blank pattern or a zone outside 0..4 are
// dropped without notice.
void TIEZoneMgr::SetSites(const QList<TZoneSite>& sites) {
  FHive.Update([&](TRegHiveData& data) {
    data.DeleteKey(kSitesKey);
    data.CreateKey(kSitesKey);
    for (const TZoneSite& site : sites)
      if (IsSiteZone(site.Zone) && !site.Pattern.trimmed().isEmpty())
        data.SetValue(kSitesKey, site.Pattern.trimmed(), TRegValue::FromDWord(quint32(site.Zone)));
  });
}

int TIEZoneMgr::AddSiteToZone(const QString& address, int zone) {
  const QString pattern = SitePattern(address);
  if (pattern.isEmpty() || !IsSiteZone(zone)) return -1;
  FHive.WriteDWord(kSitesKey, pattern, quint32(zone));
  return 0;
}

int TIEZoneMgr::RemoveSiteFromZone(const QString& address, int zone) {
  const QUrl url(address.trimmed());
  QStringList covering;
  for (const TZoneSite& site : Sites())
    if (site.Zone == zone && (site.Pattern.compare(address.trimmed(), Qt::CaseInsensitive) == 0 ||
                              PatternCovers(site.Pattern, url)))
      covering.append(site.Pattern);
  if (covering.isEmpty()) return -1;
  FHive.Update([&](TRegHiveData& data) {
    for (const QString& pattern : covering) data.DeleteValue(kSitesKey, pattern);
  });
  return 0;
}

// The leading "::" picks the free function; without it the call would find this member and
// recurse.
QString TIEZoneMgr::ZoneName(int zone) { return ::ZoneName(zone).trimmed(); }

// An action whose value is absent or not a DWord keeps the default of TZonePolicies, which is
// allow.
TZonePolicies TIEZoneMgr::InternetPolicies() const {
  TZonePolicies policies;
  for (TZoneAction action : kZoneActions) {
    const std::optional<TRegValue> value = FHive.Value(kPoliciesKey, ActionValueName(action));
    if (value && value->Type == TRegValueType::DWord) policies.Set(action, PolicyOfValue(value->DWord));
  }
  return policies;
}

int TIEZoneMgr::GetPolicy(TZoneAction action) const { return int(InternetPolicies().Of(action)); }

// The menu index is not what gets stored: index 2 (disallow) is written as 3.
void TIEZoneMgr::SetPolicy(TZoneAction action, int index) {
  if (const std::optional<TPolicy> policy = PolicyOfIndex(index))
    FHive.WriteDWord(kPoliciesKey, ActionValueName(action), ValueOfPolicy(*policy));
}

QString TIEZoneMgr::PolicyName(int index) const {
  return index >= 0 && index < FPolicyNames.size() ? FPolicyNames[index] : QString();
}

TZoneSnapshot TIEZoneMgr::Snapshot() const { return {Sites(), InternetPolicies()}; }
