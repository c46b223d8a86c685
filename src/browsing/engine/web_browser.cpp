#include "browsing/engine/web_browser.h"

#include <atomic>

#include "util/errors.h"

namespace {
TWebBrowserFactory& InstalledFactory() {
  static TWebBrowserFactory factory;
  return factory;
}
}  // namespace

TFrameId TWebBrowser::NewFrameId() {
  static std::atomic<TFrameId> next{1};
  return next++;
}

void SetWebBrowserFactory(TWebBrowserFactory factory) { InstalledFactory() = std::move(factory); }

TWebBrowser* CreateWebBrowser(QWidget* parent) {
  if (!InstalledFactory()) throw EVarkelionError("No page engine is installed.");
  return InstalledFactory()(parent);
}
