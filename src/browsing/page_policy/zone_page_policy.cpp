#include "browsing/page_policy/zone_page_policy.h"

#include "browsing/engine/page_dialogs.h"
#include "browsing/page_options/work_offline.h"
#include "platform/registry.h"

namespace {
// A policy that asks allows only what the person allowed in this run.
bool Allowed(TPolicy policy, std::optional<bool> answer) {
  switch (policy) {
    case TPolicy::Allow: return true;
    case TPolicy::Query: return answer.value_or(false);
    case TPolicy::Disallow: return false;
  }
  return false;
}

std::optional<bool> RememberedAnswer(const QString& url, TPageFeature feature) {
  return PagePermissions().Answer(PageSite(QUrl(url)), feature);
}

// The cookie rules of one snapshot of the zones: a cookie is kept only when
// both its own site and the page that caused it may keep it.
class TZoneCookieRules : public TCookieRules {
 public:
  TZoneCookieRules(std::shared_ptr<const TZoneSnapshot> zones, QSet<QString> allowedHosts)
      : FZones(std::move(zones)), FAllowedHosts(std::move(allowedHosts)) {}

  TCookieAccess AccessFor(const QUrl& firstParty, const QUrl& origin) const override {
    TCookieAccess access = AccessOf(origin);
    if (!firstParty.isEmpty()) {
      const TCookieAccess page = AccessOf(firstParty);
      access = {access.Stored && page.Stored, access.Session && page.Session};
    }
    return access;
  }

 private:
  TCookieAccess AccessOf(const QUrl& site) const {
    const TZonePolicies policies = FZones->PoliciesFor(site.toString());
    const std::optional<bool> answer =
        FAllowedHosts.contains(site.host().toLower()) ? std::optional<bool>(true) : std::nullopt;
    return {Allowed(policies.Cookies, answer), Allowed(policies.SessionCookies, answer)};
  }

  std::shared_ptr<const TZoneSnapshot> FZones;
  // Hosts the person let keep cookies where the policy asks.
  QSet<QString> FAllowedHosts;
};
}  // namespace

TZonePagePolicy::TZonePagePolicy(TIEZoneMgr& zones, TRegHive& hive) : FZones(zones), FHive(hive) {
  Reload();
  SetPagePolicy(this);
  TRequestFilters::Add(this);
}

TZonePagePolicy::~TZonePagePolicy() {
  TRequestFilters::Remove(this);
  if (PagePolicy() == this) SetPagePolicy(nullptr);
  SetCookieRules(nullptr);
}

void TZonePagePolicy::Reload() {
  FSnapshot = std::make_shared<const TZoneSnapshot>(FZones.Snapshot());
  FPageOptions = TIEOptions(FHive).Values();
  FOffline = IsWorkingOffline(FHive);
  PublishCookieRules();
}

void TZonePagePolicy::PublishCookieRules() {
  SetCookieRules(std::make_shared<const TZoneCookieRules>(FSnapshot, FCookieHosts));
}

int TZonePagePolicy::ZoneOf(const QString& url) const { return FSnapshot->ZoneOf(url); }

TPageSettings TZonePagePolicy::SettingsFor(const QString& url) const {
  const TZonePolicies policies = FSnapshot->PoliciesFor(url);
  TPageSettings settings;
  settings.ScriptsEnabled = Allowed(policies.Scripting, RememberedAnswer(url, TPageFeature::Scripts));
  settings.PluginsEnabled = Allowed(policies.ActiveX, RememberedAnswer(url, TPageFeature::Plugins));
  settings.ImagesEnabled = FPageOptions.Images;
  settings.Muted = !FPageOptions.Sounds;
  settings.AnimationsEnabled = FPageOptions.Animations;
  return settings;
}

QList<TPageFeature> TZonePagePolicy::QuestionsFor(const QString& url) const {
  const TZonePolicies policies = FSnapshot->PoliciesFor(url);
  const std::pair<bool, TPageFeature> asked[] = {
      {policies.Scripting == TPolicy::Query, TPageFeature::Scripts},
      {policies.ActiveX == TPolicy::Query, TPageFeature::Plugins},
      {policies.Cookies == TPolicy::Query || policies.SessionCookies == TPolicy::Query, TPageFeature::Cookies},
  };
  QList<TPageFeature> questions;
  for (const auto& [asks, feature] : asked)
    if (asks && !RememberedAnswer(url, feature)) questions.append(feature);
  return questions;
}

bool TZonePagePolicy::RefusedOffline(const QString& url) const { return FOffline && NeedsNetwork(QUrl(url).scheme()); }

void TZonePagePolicy::QuestionAnswered(const QString& site, TPageFeature feature) {
  if (feature != TPageFeature::Cookies) return;
  FCookieHosts.insert(QUrl(site).host().toLower());
  PublishCookieRules();
}

TRequestVerdict TZonePagePolicy::Verdict(const TPageRequest& request) const {
  if (FOffline && NeedsNetwork(request.Url.scheme())) return TRequestVerdict::Refuse;
  if (!FPageOptions.Videos && request.Kind == TResourceKind::Media) return TRequestVerdict::Refuse;
  return TRequestVerdict::Allow;
}
