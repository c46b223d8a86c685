#pragma once

#include <QSet>
#include <memory>

#include "browsing/engine/page_policy.h"
#include "browsing/engine/page_request.h"
#include "browsing/page_options/ie_options.h"
#include "browsing/zones/ie_zone_mgr.h"

class TRegHive;

// The security layer as the engine meets it: each page's settings from its
// zone's policies and the page options, the cookie rules, and the request
// rules of working offline and of videos switched off. It keeps what it read
// until Reload, so the per-request answers cost next to nothing.
//
// Installs itself as the process' page policy, cookie rules and request
// filter while it lives.
class TZonePagePolicy : public TPagePolicy, private TRequestFilter {
 public:
  TZonePagePolicy(TIEZoneMgr& zones, TRegHive& hive);
  ~TZonePagePolicy() override;
  TZonePagePolicy(const TZonePagePolicy&) = delete;
  TZonePagePolicy& operator=(const TZonePagePolicy&) = delete;

  // Reads the zones, the page options and the offline state again.
  void Reload();
  const TPageOptionValues& PageOptions() const { return FPageOptions; }
  bool Offline() const { return FOffline; }

  // TPagePolicy
  int ZoneOf(const QString& url) const override;
  TPageSettings SettingsFor(const QString& url) const override;
  QList<TPageFeature> QuestionsFor(const QString& url) const override;
  bool RefusedOffline(const QString& url) const override;
  void QuestionAnswered(const QString& site, TPageFeature feature) override;

 private:
  TRequestVerdict Verdict(const TPageRequest& request) const override;
  void PublishCookieRules();

  TIEZoneMgr& FZones;
  TRegHive& FHive;
  std::shared_ptr<const TZoneSnapshot> FSnapshot;
  TPageOptionValues FPageOptions;
  bool FOffline = false;
  // Hosts whose cookies the person allowed where the policy asks.
  QSet<QString> FCookieHosts;
};
