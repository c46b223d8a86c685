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
// 5 the security zone with its name. While a menu item or a button of the
// window is hovered, panel 0 shows its long hint instead of the page's text.
class TStatusPresenter : public QObject {
  Q_OBJECT

 public:
  static constexpr int kBlockedMarkMs = 1000;

  // The hints are those the window's widgets and menus send it.
  TStatusPresenter(TVKStatusBar& bar, QWidget* window);

  void ShowStatusText(const QString& text);
  // An empty hint gives panel 0 back to the page's text.
  void ShowHint(const QString& hint);
  // Percent; a negative value empties the panel.
  void ShowProgress(int percent);
  // The secure, privacy and zone panels of the tab (null: none).
  void ShowTab(const TBrowserTab* tab);
  void ShowBlockedMark();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTextPanel();

  TVKStatusBar& FBar;
  QList<QPixmap> FImages;
  TStatusPanelState FState;
  QString FPageText;
  QString FHint;
};
