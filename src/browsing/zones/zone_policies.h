#pragma once

#include <QString>
#include <array>
#include <optional>

// The actions a zone's policy rules, by their action numbers.
enum class TZoneAction : int {
  Scripting = 0x1400,       // running scripts
  ActiveX = 0x1200,         // running plugins
  Cookies = 0x1A02,         // stored cookies
  SessionCookies = 0x1A03,  // cookies kept for the session
};
inline constexpr std::array<TZoneAction, 4> kZoneActions = {TZoneAction::Scripting, TZoneAction::ActiveX,
                                                             TZoneAction::Cookies, TZoneAction::SessionCookies};

// A policy as the menus show it: 0 allow, 1 query, 2 disallow.
enum class TPolicy : int { Allow = 0, Query = 1, Disallow = 2 };

// The stored value of a policy is 0 allow, 1 query, 3 disallow; any other
// stored value reads as allow.
TPolicy PolicyOfValue(quint32 value);
quint32 ValueOfPolicy(TPolicy policy);
// A menu index outside 0..2 is none.
std::optional<TPolicy> PolicyOfIndex(int index);

// The value name of an action in the policy key ("1400").
QString ActionValueName(TZoneAction action);

// The four policies of a zone.
struct TZonePolicies {
  TPolicy Scripting = TPolicy::Allow;
  TPolicy ActiveX = TPolicy::Allow;
  TPolicy Cookies = TPolicy::Allow;
  TPolicy SessionCookies = TPolicy::Allow;

  TPolicy Of(TZoneAction action) const;
  void Set(TZoneAction action, TPolicy policy);
  bool operator==(const TZonePolicies&) const = default;
};

// What a page of a zone may do: restricted sites may run no script, no
// plugin and keep no cookie; the Internet zone follows its stored policies;
// the local computer, the intranet and trusted sites allow everything. An
// unknown zone is treated as the Internet.
TZonePolicies PoliciesOfZone(int zone, const TZonePolicies& internet);
