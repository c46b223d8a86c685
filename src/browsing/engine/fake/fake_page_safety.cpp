// What a fake page asks beyond navigation: permissions, full screen, the
// end of its render process.
#include <QPointer>

#include "browsing/engine/error_pages.h"
#include "browsing/engine/fake/fake_web_browser.h"

void TFakeWebBrowser::AskPermission(const QString& site, TPageFeature feature) {
  QPointer<TFakeWebBrowser> self(this);
  RequestPermission(site, feature, [self](bool allowed) {
    if (self) self->FPermissionAnswers << QString::fromLatin1(allowed ? "allowed" : "denied");
  });
}

void TFakeWebBrowser::SetPageFullScreen(bool on) {
  if (FPageFullScreen == on) return;
  FPageFullScreen = on;
  Q_EMIT PageFullScreenRequested(on);
}

void TFakeWebBrowser::CrashRenderer() {
  TErrorPage page;
  page.Kind = TErrorPage::TKind::Crashed;
  page.Address = FUrl;
  Navigate(ErrorPages().Add(page).toString());
}
