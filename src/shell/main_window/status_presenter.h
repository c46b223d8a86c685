#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>

#include "shell/chrome/status_panels.h"

class QPainter;
class TBrowserTab;
class TVKStatusBar;

// What the status bar shows, panel by panel: 0 the page's status text, 1 the
// blocked-popup mark (for a second after a popup was refused), 2 the secure
// lock with the encryption text, 3 the privacy mark, 4 the load progress,
// 5 the security zone with its name.
class TStatusPresenter : public QObject {
  Q_OBJECT

 public:
  static constexpr int kBlockedMarkMs = 1000;

  TStatusPresenter(TVKStatusBar& bar, QObject* parent = nullptr);

  void ShowStatusText(const QString& text);
  // Percent; a negative value empties the panel.
  void ShowProgress(int percent);
  // The secure, privacy and zone panels of the tab (null: none).
  void ShowTab(const TBrowserTab* tab);
  void ShowBlockedMark();

 private:
  TVKStatusBar& FBar;
  QList<QPixmap> FImages;
  TStatusPanelState FState;
};
