/*
 * Turns a zone, an address and the Internet policies into plain data for the menu, without keeping
 * state. Captions are formats from the language section MAIN in which "%s" is replaced by a zone's
 * or a policy's name. Hidden items get their texts too, so visibility is the only thing that
 * differs between pages for them.
 */
#include "browsing/zones/security_menu.h"

#include "browsing/zones/ie_zone_mgr.h"
#include "settings/language.h"

// Language section: MAIN

namespace {
QString Format(const char* key, const QString& value) {
  return Language().GetText(QStringLiteral("MAIN"), QString::fromLatin1(key)).replace(QStringLiteral("%s"), value);
}

QString PolicyName(TPolicy policy) {
  // Indexed by the number of the policy, so the order must stay that of TPolicy.
  static const char* const keys[] = {"SecurityAllow", "SecurityQuery", "SecurityDisallow"};
  return Language().GetText(QStringLiteral("MAIN"), QString::fromLatin1(keys[int(policy)]));
}

// Runs parallel to kZoneActions: reordering one alone would put the scripting policy under another
// item's caption.
const char* const kPolicyFormats[] = {"SecurityScripting", "SecurityActiveX", "SecurityCookies",
                                      "SecuritySessionCookies"};
}  // namespace

TSecurityMenu BuildSecurityMenu(int zone, const QString& address, const TZonePolicies& internet) {
  TSecurityMenu menu;
  menu.CurrentCaption = Format("SecurityCurrentZone", TIEZoneMgr::ZoneName(zone));
  // The zone number itself serves as the picture's index; an unknown zone gets no picture.
  menu.CurrentImage = zone >= Zones::kLocal && zone <= Zones::kRestricted ? zone : -1;

  const bool onInternet = zone == Zones::kInternet;
  const bool canAdd = onInternet && address != QLatin1String("about:blank");
  for (size_t i = 0; i < menu.Add.size(); ++i) {
    const QString target = TIEZoneMgr::ZoneName(kAddTargetZones[i]);
    menu.Add[i] = {canAdd, Format("SecurityAdd", target), Format("SecurityAddHint", target)};
  }
  const QString current = TIEZoneMgr::ZoneName(zone);
  menu.Remove = {zone != Zones::kLocal && zone != Zones::kInternet, Format("SecurityRemove", current),
                 Format("SecurityRemoveHint", current)};

  for (size_t i = 0; i < kZoneActions.size(); ++i) {
    const TZoneAction action = kZoneActions[i];
    const bool cookieItem = action == TZoneAction::Cookies || action == TZoneAction::SessionCookies;
    const TPolicy policy = internet.Of(action);
    menu.Policies[i] = {onInternet && !cookieItem, Format(kPolicyFormats[i], PolicyName(policy)), policy};
  }
  menu.PrivacyVisible = true;
  menu.PrivacyReportVisible = true;
  return menu;
}
