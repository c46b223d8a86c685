#include "browsing/engine/web_browser.h"

#include <atomic>

#include "integration/engine_info.h"
#include "integration/shared_registry.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "util/errors.h"
#include "util/url_strings.h"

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

namespace {
QString BlankWhenEmpty(const QString& address) { return address.isEmpty() ? kBlankAddress : address; }

QString EngineSearchPage() {
  return ReadSharedString(Registry().CurrentUser(), RegistryPaths::kEngineMainKey, "Search Page");
}
}  // namespace

void TWebBrowser::GoHome() { Navigate(BlankWhenEmpty(EngineStartPage())); }

void TWebBrowser::GoSearch() { Navigate(BlankWhenEmpty(EngineSearchPage())); }

void SetWebBrowserFactory(TWebBrowserFactory factory) { InstalledFactory() = std::move(factory); }

TWebBrowser* CreateWebBrowser(QWidget* parent) {
  if (!InstalledFactory()) throw EVarkelionError("No page engine is installed.");
  return InstalledFactory()(parent);
}

void TWebBrowserHost::Take(TWebBrowserHost*& slot, TWebBrowserHost* host) {
  if (host && slot && host != slot) throw EVarkelionError("The page engine control has a host already.");
  slot = host;
}

void TWebBrowser::SetHost(TWebBrowserHost* host) { TWebBrowserHost::Take(FHost, host); }

bool TWebBrowser::HostAllowsNavigation(TFrameId frame, const QString& url, const QString& targetFrameName) {
  return !FHost || FHost->BeforeNavigate2(frame, url, targetFrameName) == TWebBrowserHost::TNavigation::Proceed;
}

TWebBrowser* TWebBrowser::HostNewWindow(bool userInitiated) {
  FNewWindowUserInitiated = userInitiated;
  return FHost ? FHost->NewWindow2() : nullptr;
}

void TWebBrowser::ReportHistoryState(bool canGoBack, bool canGoForward) {
  if (canGoForward != FForwardEnabled) {
    FForwardEnabled = canGoForward;
    Q_EMIT CommandStateChange(TBrowserCommandState::Forward, canGoForward);
  }
  if (canGoBack != FBackEnabled) {
    FBackEnabled = canGoBack;
    Q_EMIT CommandStateChange(TBrowserCommandState::Back, canGoBack);
  }
}

void TWebBrowser::RequestClose(std::function<void(bool mayClose)> answer) {
  if (FCloseRequest->Add(std::move(answer))) AskPageToClose();
}
