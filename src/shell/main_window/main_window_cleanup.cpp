// The privacy cleanup from the Tools menu, and what the window lets go of
// when a cleanup step runs while it is open.
#include "cleanup/cleanup_holders.h"
#include "shell/main_window/address_box.h"
#include "shell/main_window/main_window.h"
#include "ui/cleanup/clean_up_dialog.h"

namespace {
// The address list shows the typed addresses: once their key is wiped the
// list must not show them, nor write them back when the window closes.
class TAddressListHolder : public QObject, public TCleanupHolder {
 public:
  explicit TAddressListHolder(TAddressBox* box) : QObject(box), FBox(box) { AddCleanupHolder(this); }
  ~TAddressListHolder() override { RemoveCleanupHolder(this); }

  void DropBeforeWipe(TCleanupStep step) override {
    if (step != TCleanupStep::TypedUrls) return;
    const QString shown = FBox->currentText();
    FBox->clear();
    FBox->setEditText(shown);
  }
  void AfterWipe(TCleanupStep) override {}

 private:
  TAddressBox* FBox;
};
}  // namespace

void TfrmMain::ConnectCleanup() { new TAddressListHolder(cboAddress); }

void TfrmMain::mnuToolsCleanUpClick() {
  TfrmCleanUp dialog(1, this);
  dialog.exec();
}
