#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "browsing/zones/zone_policies.h"
#include "browsing/zones/zone_rules.h"

class TRegHive;

// The zones as they stood at one moment: the site lists and the Internet
// zone's policies. Immutable once made, so another thread may read it.
struct TZoneSnapshot {
  QList<TZoneSite> Sites;
  TZonePolicies Internet;

  int ZoneOf(const QString& address) const { return ZoneOfAddress(address, Sites); }
  TZonePolicies PoliciesFor(const QString& address) const { return PoliciesOfZone(ZoneOf(address), Internet); }
};

// The zone manager: the zone of an address, the sites of the zones and the
// Internet zone's policies, kept in the registry (RegistryPaths) so that
// every process of the user sees the same zones.
class TIEZoneMgr {
 public:
  explicit TIEZoneMgr(TRegHive& hive);

  int ZoneOf(const QString& address) const;
  // Puts the address's site (SitePattern) into the zone's list, out of any
  // other list. 0 when done, -1 when the address has no site.
  int AddSiteToZone(const QString& address, int zone);
  // Takes out of the zone's list every entry that covers the address (a page
  // address or a pattern itself). 0 when done, -1 when none did.
  int RemoveSiteFromZone(const QString& address, int zone);
  // The zone's name in the language file; empty for an unknown zone.
  static QString ZoneName(int zone);

  // The Internet zone's policy of an action, as a menu index (0 allow,
  // 1 query, 2 disallow), and setting it; an index outside them is ignored.
  int GetPolicy(TZoneAction action) const;
  void SetPolicy(TZoneAction action, int index);
  // The policies' names, by index, set at start; empty for another index.
  void SetPolicyNames(const QStringList& names) { FPolicyNames = names; }
  QString PolicyName(int index) const;

  QList<TZoneSite> Sites() const;
  // Replaces every site list at once (the zones dialog).
  void SetSites(const QList<TZoneSite>& sites);
  TZonePolicies InternetPolicies() const;
  TZoneSnapshot Snapshot() const;

 private:
  TRegHive& FHive;
  QStringList FPolicyNames;
};
