// The privacy cleanup from the Tools menu, and what the window lets go of
// when a cleanup step runs while it is open.
#include "browsing/url_history/history_store.h"
#include "cleanup/cleanup_holders.h"
#include "shell/address_bar/address_bar.h"
#include "shell/main_window/main_window.h"
#include "ui/cleanup/clean_up_dialog.h"

namespace {
// The address bar shows the typed addresses: once their key is wiped it
// must not show them, nor write them back when the window closes.
class TAddressListHolder : public QObject, public TCleanupHolder {
 public:
  explicit TAddressListHolder(TAddressBar* bar) : QObject(bar), FBar(bar) { AddCleanupHolder(this); }
  ~TAddressListHolder() override { RemoveCleanupHolder(this); }

  void DropBeforeWipe(TCleanupStep step) override {
    if (step == TCleanupStep::TypedUrls) FBar->ForgetAddressHistory();
  }
  void AfterWipe(TCleanupStep) override {}

 private:
  TAddressBar* FBar;
};


// The history store holds its database open: it clears it itself (secure
// delete, then vacuum) before the step wipes what else is in the folder.
class THistoryHolder : public QObject, public TCleanupHolder {
 public:
  explicit THistoryHolder(QObject* owner) : QObject(owner) { AddCleanupHolder(this); }
  ~THistoryHolder() override { RemoveCleanupHolder(this); }

  void DropBeforeWipe(TCleanupStep step) override {
    if (step == TCleanupStep::History) UrlHistory().Clear();
  }
  void AfterWipe(TCleanupStep) override {}
};
}  // namespace

void TfrmMain::ConnectCleanup() {
  new TAddressListHolder(FAddressBar);
  new THistoryHolder(this);
}

void TfrmMain::mnuToolsCleanUpClick() {
  TfrmCleanUp dialog(1, this);
  dialog.exec();
}
