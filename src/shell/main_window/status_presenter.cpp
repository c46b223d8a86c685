#include "shell/main_window/status_presenter.h"

#include <QPainter>
#include <QStatusTipEvent>

#include "browsing/zones/zone_names.h"
#include "browsing/tab/browser_tab.h"
#include "core/delayed_exec.h"
#include "shell/tab_strip/tab_image_list.h"
#include "shell/tab_strip/vk_status_bar.h"

TStatusPresenter::TStatusPresenter(TVKStatusBar& bar, QWidget* window)
    : QObject(window), FBar(bar), FImages(ZoneImageList()) {
  window->installEventFilter(this);
  FBar.SetPanels(StatusPanelWidths());
  for (int panel : {spBlocked, spSecure, spPrivacy, spZone}) FBar.SetPanelOwnerDrawn(panel, true);
  FBar.SetPanelPainter([this](int panel, QPainter& painter, const QRect& rect) {
    DrawStatusPanel(panel, painter, rect, FState, FImages);
  });
}

void TStatusPresenter::ShowStatusText(const QString& text) {
  FPageText = text;
  ShowTextPanel();
}

void TStatusPresenter::ShowHint(const QString& hint) {
  FHint = hint;
  ShowTextPanel();
}

void TStatusPresenter::ShowTextPanel() { FBar.SetPanelText(spText, FHint.isEmpty() ? FPageText : FHint); }

// A hovered widget or menu item sends its status tip up to its window (an
// empty one when the pointer leaves it).
bool TStatusPresenter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::StatusTip) return QObject::eventFilter(watched, event);
  ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
  return true;
}

void TStatusPresenter::ShowProgress(int percent) { FBar.SetPanelText(spProgress, ProgressText(percent)); }

void TStatusPresenter::ShowTab(const TBrowserTab* tab) {
  const int level = tab ? tab->SecureLockIcon() : 0;
  FState.SecureImage = level > 0 ? ZoneImages::kSecureLock : -1;
  FState.Encryption = EncryptionText(level);
  FState.PrivacyImage = tab && tab->PrivacyImpacted() ? ZoneImages::kPrivacy : -1;
  const int zone = tab ? tab->Zone() : -1;
  FState.ZoneName = ZoneName(zone);
  FState.ZoneImage = FState.ZoneName.isEmpty() ? -1 : zone;
  // The hint over an owner-drawn panel is its text.
  FBar.SetPanelText(spSecure, FState.Encryption);
  FBar.SetPanelText(spPrivacy, FState.PrivacyImage >= 0 ? PrivacyPanelHint() : QString());
  FBar.SetPanelText(spZone, FState.ZoneName);
  for (int panel : {spSecure, spPrivacy, spZone}) FBar.UpdatePanel(panel);
}

void TStatusPresenter::ShowBlockedMark() {
  FState.BlockedImage = ZoneImages::kBlockedPopup;
  FBar.UpdatePanel(spBlocked);
  TVKDelayedExec::Run(this, kBlockedMarkMs, [this] {
    FState.BlockedImage = -1;
    FBar.UpdatePanel(spBlocked);
  });
}
