#pragma once

#include <QString>
#include <array>

#include "browsing/zones/zone_policies.h"

// What the security menu shows for the active page, worked out without a
// menu: which items are visible, their texts (language section MAIN) and the
// checked policy of each policy item.
struct TSecurityMenuItem {
  bool Visible = false;
  QString Caption;
  QString Hint;
};

struct TSecurityPolicyItem {
  bool Visible = false;
  QString Caption;
  TPolicy Checked = TPolicy::Allow;
};

struct TSecurityMenu {
  QString CurrentCaption;  // "SecurityCurrentZone" with the zone's name
  int CurrentImage = -1;   // the zone's picture; -1 none
  // Add to trusted sites, to the intranet, to restricted sites.
  std::array<TSecurityMenuItem, 3> Add;
  TSecurityMenuItem Remove;
  // Scripting, ActiveX, cookies, session cookies (in kZoneActions' order).
  std::array<TSecurityPolicyItem, 4> Policies;
  bool PrivacyVisible = false;
  bool PrivacyReportVisible = false;
};

// The zones the add items put a site into, in the items' order.
inline constexpr std::array<int, 3> kAddTargetZones = {2, 1, 4};

// The menu for a page at address in zone. The add items are offered only
// for an Internet page other than the blank page; the remove item for a page
// of a site list (neither local nor Internet); the policy items only on the
// Internet, where they apply. Cookies are kept with privacy, as a desktop
// browser of today does: the cookie items stay hidden and the privacy items
// show.
TSecurityMenu BuildSecurityMenu(int zone, const QString& address, const TZonePolicies& internet);
