#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "sidebar/slide_rules.h"

class QFrame;
class QToolButton;
class TFavoritesPage;
class TGroupsPage;
class THistoryPage;
class THistoryStore;
class TSearchPage;
class TSliderFrame;
class TSliderHost;
class TVKPageControl;

// The side bar: four pages (favorites, history, KelionGroups, search)
// chosen by vertical tabs on its outer edge, at the left or right of the
// window. Pinned, it takes a column beside the pages with a splitter between;
// in auto-hide mode only its tab strip stays in the window and the pages
// slide out over the page area when wanted (see TSlideRules). The pages are
// filled on their first visit.
class TfrmSlider : public QWidget {
  Q_OBJECT

 public:
  enum TPage { Favorites = 0, History = 1, KelionGroups = 2, Search = 3 };

  TfrmSlider(TSliderHost& host, TSliderFrame& frame, THistoryStore& history, bool autoHide, bool dockRight);
  ~TfrmSlider() override;

  void SetAutoHide(bool on);
  void SetShown(bool shown);
  void ShowPage(int index);
  // After the splitter moved: the pages' width, within the width rules.
  void SetBarWidth(int width);
  void SetAutoOpen(bool on);
  // Slides back at once (the window lost the focus).
  void Collapse();
  // In auto-hide mode, slides the pages out at once (a page was asked for).
  void SlideOut();
  void SetDockRight(bool right);

  int ActivePage() const { return FActivePage; }
  bool Shown() const { return FShown; }
  bool DockRight() const { return FDockRight; }
  bool AutoHide() const { return FRules.AutoHide; }
  TSlideState SlideState() const { return FRules.State; }
  int BarWidth() const { return FBarWidth; }
  // The width the tab strip keeps in auto-hide mode.
  int StripWidth() const;

  TFavoritesPage* FavoritesPage() const { return FFavorites; }
  THistoryPage* HistoryPage() const { return FHistory; }
  TGroupsPage* GroupsPage() const { return FGroups; }
  TSearchPage* SearchPage() const { return FSearch; }
  TVKPageControl* Pages() const { return pcPages; }
  QTimer& HoverTimer() { return FHoverTimer; }

  // Where the mouse is, in global coordinates; a test puts it elsewhere.
  std::function<QPoint()> CursorPos;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildHeader();
  void PageChanged(int index);
  void Apply(TSlideAction action);
  bool CursorInside() const;
  int ScreenWidth() const;
  void FitToHost();
  void LayoutChildren();
  void ApplyCollapsedLayout();
  void ApplyFloatingLayout();
  void DragGrab(QMouseEvent* event);

  TSliderHost& FHost;
  TSliderFrame& FFrame;
  TSlideRules FRules;
  QTimer FHoverTimer;
  QWidget* pnlPages;
  QWidget* pnlHeader;
  TVKPageControl* pcPages;
  QFrame* bvlGrab;
  QToolButton* tbAlign;
  QToolButton* tbPin;
  QToolButton* tbClose;
  TFavoritesPage* FFavorites;
  THistoryPage* FHistory;
  TGroupsPage* FGroups;
  TSearchPage* FSearch;
  int FBarWidth = kMinBarWidth;
  int FActivePage = Favorites;
  bool FShown = false;
  bool FDockRight = false;
  bool FFavoritesReloadedFloating = false;
  int FGrabStartX = -1;
  int FGrabStartWidth = 0;
};
