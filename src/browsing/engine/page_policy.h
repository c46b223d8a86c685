#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <memory>

#include "browsing/engine/page_permissions.h"
#include "browsing/engine/web_browser.h"

// What the security layer decides about a page by its address, asked by the
// tab that shows it before each top-frame navigation, so that the new
// document starts with its settings.
class TPagePolicy {
 public:
  virtual ~TPagePolicy() = default;
  // The page's security zone (0 local computer .. 4 restricted sites).
  virtual int ZoneOf(const QString& url) const = 0;
  virtual TPageSettings SettingsFor(const QString& url) const = 0;
  // The features of the page whose policy is to ask and which no answer of
  // this run covers yet.
  virtual QList<TPageFeature> QuestionsFor(const QString& url) const = 0;
  // While working offline, a top-frame navigation to this address shows our
  // offline page instead.
  virtual bool RefusedOffline(const QString& url) const = 0;
  // The person allowed the site a feature QuestionsFor asked about.
  virtual void QuestionAnswered(const QString& site, TPageFeature feature) = 0;
};

// The policy of the process (none: every page gets the default settings and
// the Internet zone). Not owned.
void SetPagePolicy(TPagePolicy* policy);
TPagePolicy* PagePolicy();

// Whether a site may keep cookies: stored ones (kept across runs) and those
// of the session.
struct TCookieAccess {
  bool Stored = true;
  bool Session = true;
  bool operator==(const TCookieAccess&) const = default;
};

// The cookie rules of one moment. The engine asks them from its own threads,
// so a set of rules never changes: new rules replace it whole.
class TCookieRules {
 public:
  virtual ~TCookieRules() = default;
  // origin: the site the cookie belongs to; firstParty: the page that caused
  // the access (may be empty).
  virtual TCookieAccess AccessFor(const QUrl& firstParty, const QUrl& origin) const = 0;
};

// The rules the engine follows from now on (null: every cookie allowed).
// Safe from any thread.
void SetCookieRules(std::shared_ptr<const TCookieRules> rules);
std::shared_ptr<const TCookieRules> CookieRules();
