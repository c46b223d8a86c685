#include "shell/main_window/history_recorder.h"

#include <QPointer>
#include <memory>

#include "browsing/engine/web_browser.h"
#include "browsing/url_history/history_store.h"

THistoryRecorder::THistoryRecorder(THistoryStore& store, std::function<QDateTime()> clock, QObject* parent)
    : QObject(parent), FStore(store), FClock(std::move(clock)) {}

// The title may come before the page is complete or after it: every title
// of the top frame belongs to the address recorded last. A page that failed
// to load (the engine shows its error page in its place) is no visit; the
// failure may be told before the page is shown or after.
void THistoryRecorder::Attach(TWebBrowser* control) {
  auto recorded = std::make_shared<QString>();
  auto failed = std::make_shared<QString>();
  QPointer<THistoryStore> store(&FStore);
  connect(control, &TWebBrowser::NavigateComplete2, this,
          [this, control, recorded, failed, store](TFrameId frame, const QString& url) {
            if (frame != control->Application() || !store) return;
            const bool failedFirst = std::exchange(*failed, QString()) == url;
            *recorded = IsRecordedAddress(url) && !failedFirst ? url : QString();
            if (!recorded->isEmpty()) store->AddVisit(url, QString(), FClock());
          });
  connect(control, &TWebBrowser::NavigateError, this,
          [control, recorded, failed, store](TFrameId frame, const QString& url, int) {
            if (frame != control->Application() || !store) return;
            if (*recorded == url) {
              store->ForgetVisit(url);
              recorded->clear();
            } else {
              *failed = url;
            }
          });
  const auto setTitle = [recorded, store](const QString& title) {
    if (store && !recorded->isEmpty()) store->SetTitle(*recorded, title);
  };
  connect(control, &TWebBrowser::TitleChange, this, setTitle);
  connect(control, &TWebBrowser::DocumentComplete, this, [control, setTitle](TFrameId frame, const QString&) {
    if (frame == control->Application()) setTitle(control->LocationName());
  });
}
