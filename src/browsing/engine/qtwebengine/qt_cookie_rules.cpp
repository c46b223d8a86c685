#include "browsing/engine/qtwebengine/qt_cookie_rules.h"

#include <QDateTime>
#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include "browsing/engine/page_policy.h"
#include "browsing/engine/qtwebengine/engine_guard.h"

namespace {
TCookieAccess AccessNow(const QUrl& firstParty, const QUrl& origin) {
  const std::shared_ptr<const TCookieRules> rules = CookieRules();
  return rules ? rules->AccessFor(firstParty, origin) : TCookieAccess{};
}

// The engine's filter does not say which kind of cookie it is asked about:
// it lets a site through that may keep either kind.
bool MayUseCookies(const QWebEngineCookieStore::FilterRequest& request) {
  const TCookieAccess access = AccessNow(request.firstPartyUrl, request.origin);
  return access.Stored || access.Session;
}

QUrl OriginOf(const QNetworkCookie& cookie) {
  QString host = cookie.domain();
  if (host.startsWith(u'.')) host = host.mid(1);
  QUrl origin;
  origin.setScheme(cookie.isSecure() ? QStringLiteral("https") : QStringLiteral("http"));
  origin.setHost(host);
  return origin;
}

void KeepOnlyAllowedKind(QWebEngineCookieStore* store, const QNetworkCookie& cookie) {
  const QUrl origin = OriginOf(cookie);
  const TCookieAccess access = AccessNow(QUrl(), origin);
  const bool session = cookie.isSessionCookie();
  if (session ? access.Session : access.Stored) return;
  store->deleteCookie(cookie, origin);
  if (!session && access.Session) {
    QNetworkCookie forSession = cookie;
    forSession.setExpirationDate(QDateTime());
    store->setCookie(forSession, origin);
  }
}
}  // namespace

void InstallCookieRules(QWebEngineProfile* profile) {
  QWebEngineCookieStore* store = profile->cookieStore();
  // Called on the engine's network thread: it only reads the rules of the
  // moment, which never change. Rules that fail keep the cookie out.
  store->setCookieFilter([](const QWebEngineCookieStore::FilterRequest& request) {
    return GuardedAnswer(false, [&] { return MayUseCookies(request); });
  });
  GuardedConnect(store, &QWebEngineCookieStore::cookieAdded, store,
                 [store](const QNetworkCookie& cookie) { KeepOnlyAllowedKind(store, cookie); });
}
