/*
 * Converts a policy between the enum, the menu index and the stored number, and chooses which
 * policies a zone gets. Index and stored number agree for allow and query but not for disallow (2
 * against 3), so neither may be used in place of the other.
 */
#include "browsing/zones/zone_policies.h"

#include "browsing/zones/zone_rules.h"

TPolicy PolicyOfValue(quint32 value) {
  switch (value) {
    case 1: return TPolicy::Query;
    case 3: return TPolicy::Disallow;
    default: return TPolicy::Allow;
  }
}

quint32 ValueOfPolicy(TPolicy policy) {
  switch (policy) {
    case TPolicy::Query: return 1;
    case TPolicy::Disallow: return 3;
    case TPolicy::Allow: break;
  }
  return 0;
}

std::optional<TPolicy> PolicyOfIndex(int index) {
  if (index < 0 || index > 2) return std::nullopt;
  // The cast is valid because the check above leaves just the enumerators' own numbers, 0 to 2.
  return static_cast<TPolicy>(index);
}

// Upper-case hexadecimal without a prefix: 0x1A02 becomes "1A02".
QString ActionValueName(TZoneAction action) { return QString::number(int(action), 16).toUpper(); }

TPolicy TZonePolicies::Of(TZoneAction action) const {
  switch (action) {
    case TZoneAction::Scripting: return Scripting;
    case TZoneAction::ActiveX: return ActiveX;
    case TZoneAction::Cookies: return Cookies;
    case TZoneAction::SessionCookies: return SessionCookies;
  }
  // Reached only by a number cast to TZoneAction that is none of the enumerators.
  return TPolicy::Allow;
}

void TZonePolicies::Set(TZoneAction action, TPolicy policy) {
  switch (action) {
    case TZoneAction::Scripting: Scripting = policy; break;
    case TZoneAction::ActiveX: ActiveX = policy; break;
    case TZoneAction::Cookies: Cookies = policy; break;
    case TZoneAction::SessionCookies: SessionCookies = policy; break;
  }
}

TZonePolicies PoliciesOfZone(int zone, const TZonePolicies& internet) {
  switch (zone) {
    case Zones::kLocal:
    case Zones::kIntranet:
    case Zones::kTrusted:
      // Empty braces take the member defaults, so changing those defaults would change what these
      // three zones permit.
      return {};
    case Zones::kRestricted:
      return {TPolicy::Disallow, TPolicy::Disallow, TPolicy::Disallow, TPolicy::Disallow};
    default:
      return internet;
  }
}
