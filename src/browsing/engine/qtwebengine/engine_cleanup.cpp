#include "browsing/engine/qtwebengine/engine_cleanup.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "cleanup/cleanup_holders.h"

namespace {
// The engine keeps its cookie and visited-links databases open while it
// runs: it is asked to empty them itself, and the wipe leaves the open files
// to it.
class TEngineCleanup : public TCleanupHolder {
 public:
  void DropBeforeWipe(TCleanupStep step) override {
    if (step == TCleanupStep::Cookies) EngineProfile()->cookieStore()->deleteAllCookies();
    if (step == TCleanupStep::History) EngineProfile()->clearAllVisitedLinks();
  }
  void AfterWipe(TCleanupStep step) override {
    if (step == TCleanupStep::Cache) EngineProfile()->clearHttpCache();
  }
};
}  // namespace

void InstallEngineCleanup() {
  static TEngineCleanup holder;
  AddCleanupHolder(&holder);
}
