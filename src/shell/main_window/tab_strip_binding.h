#pragma once

#include <QObject>
#include <QPoint>

class TBrowserTab;
class TTabManager;
class TVKPageControl;

// Keeps the tab strip a view of the tab manager: pages inserted, removed,
// moved, shown and hidden, their captions, icons and unseen marks, and the
// active page follow the model; a tab chosen or dragged on the strip goes
// back to the model. It also applies the strip's mouse rules for closing a
// tab and asking for its context menu.
class TTabStripBinding : public QObject {
  Q_OBJECT

 public:
  struct TCloseByMouse {
    bool Middle = true;        // middle click
    bool CtrlRight = true;     // Ctrl + right click (the release opens no menu then)
    bool Double = false;       // left double click
  };

  TTabStripBinding(TTabManager& tabs, TVKPageControl& strip, TCloseByMouse closeByMouse, QObject* parent = nullptr);

  TCloseByMouse CloseByMouse() const { return FCloseByMouse; }
  void SetCloseByMouse(TCloseByMouse closeByMouse) { FCloseByMouse = closeByMouse; }

  // The tab index under the mouse at the last press or drag over the strip.
  int HitTab() const { return FHitTab; }

 Q_SIGNALS:
  void ContextMenuRequested(TBrowserTab* tab, const QPoint& globalPos);

 private:
  void PageInserted(TBrowserTab* tab, int pageIndex);
  void Follow(TBrowserTab* tab);
  void MousePressed(int tabIndex, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void DoubleClicked(int tabIndex);
  void RightReleased(int tabIndex, const QPoint& globalPos);
  void CloseAtTab(int tabIndex);

  TTabManager& FTabs;
  TVKPageControl& FStrip;
  TCloseByMouse FCloseByMouse;
  int FHitTab = -1;
  bool FSuppressTabMenu = false;
};
