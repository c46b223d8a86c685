/*
 * Sets up Qt WebEngine for the process and builds the one profile that pages share.
 * PrepareQtWebEngine runs before the application object exists; InstallQtWebEngine later makes
 * TQtWebBrowser what the browser factory creates and stores the engine's version. The profile
 * itself is built by the first call of EngineProfile, which also attaches the page script, the
 * scheme handlers, the request and cookie rules and the download handling.
 */
#include "browsing/engine/qtwebengine/engine_profile.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include "browsing/engine/qtwebengine/desktop_notifications.h"
#include "browsing/engine/qtwebengine/engine_guard.h"
#include "browsing/engine/qtwebengine/page_script.h"
#include "browsing/engine/qtwebengine/qt_cookie_rules.h"
#include "browsing/engine/qtwebengine/qt_error_pages.h"
#include "browsing/engine/qtwebengine/qt_download.h"
#include "browsing/engine/qtwebengine/qt_empty_image.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "browsing/engine/qtwebengine/request_interceptor.h"
#include "integration/engine_info.h"
#include "integration/user_agent.h"
#include "platform/folders.h"
#include "platform/registry.h"

namespace {
void DisableSandboxForRoot() {
  // The engine reads this variable when it starts, so each entry point here sets it before going
  // on; setting it again does no harm.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QWebEngineScript PageReportScript() {
  QWebEngineScript script;
  script.setName(EnginePageScript().Name());
  script.setSourceCode(EnginePageScript().Source());
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  // At document creation the script runs ahead of the page's own scripts, so its commit report
  // goes out first and its load listener is in place in time.
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setRunsOnSubFrames(true);
  return script;
}

QString EngineVersionText() {
  return QString("Qt WebEngine %1 (Chromium %2)").arg(qWebEngineVersion(), qWebEngineChromiumVersion());
}
}  // namespace

void PrepareQtWebEngine() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  DisableSandboxForRoot();
  RegisterErrorPageScheme();
  RegisterEmptyImageScheme();
}

const TPageScript& EnginePageScript() {
  // One object has to serve both the injected source and the parsing of reports: a second
  // TPageScript would draw another random key and reject every message of the first.
  static const TPageScript script;
  return script;
}

QWebEngineProfile* EngineProfile() {
  // The lambda runs once, on the first call. The application object becomes the profile's parent
  // and deletes it, so the first call must come after that object is made and the pointer must not
  // be used once it is gone.
  static QWebEngineProfile* profile = [] {
    DisableSandboxForRoot();
    // The profile keeps its storage where the engine puts it by default,
    // under the application's data location (our data folder, as the
    // application is Quandrell's Varkelion). Moving it with
    // setPersistentStoragePath would write the preferences the engine has
    // already made to the default place first.
    auto* made = new QWebEngineProfile(QStringLiteral("Varkelion"), QCoreApplication::instance());
    QDir().mkpath(CacheFolder());
    made->setCachePath(CacheFolder());
    made->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    made->scripts()->insert(PageReportScript());
    InstallErrorPageScheme(made);
    InstallEmptyImageScheme(made);
    InstallRequestInterceptor(made);
    InstallCookieRules(made);
    ConnectDownloads(made);
    made->setNotificationPresenter(Guarded(&PresentNotification));
    // The new text is built from the one the profile already has, so a second run on the same
    // profile would start from the extended text.
    made->setHttpUserAgent(UserAgentWithProducts(made->httpUserAgent(), UserAgentProducts(Registry().LocalMachine())));
    return made;
  }();
  return profile;
}

void InstallQtWebEngine() {
  DisableSandboxForRoot();
  RegisterErrorPageScheme();
  RegisterEmptyImageScheme();
  SetWebBrowserFactory([](QWidget* parent) -> TWebBrowser* { return new TQtWebBrowser(parent); });
  StoreEngineVersion(EngineVersionText());
}
