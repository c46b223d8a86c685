#pragma once

#include <QPixmap>
#include <QTabBar>

#include "shell/tab_strip/tab_layout.h"
#include "shell/tab_strip/tab_rows.h"

class QMimeData;
class TTabHint;

class TVKPageControl;

// The tab row of a TVKPageControl: its tabs are the visible pages in page
// order, and it draws them itself. It reports mouse presses, the tab drag
// (tab shifting) and dropped text to its control, which maps tab indexes to
// pages.
//
// Above or below the pages the tabs can wrap into several rows instead of
// scrolling in one. QTabBar knows only one row, so in that mode the bar
// places the tabs itself (LayoutTabRows) and grows by rows through its
// height for its width; everything that needs a tab's place asks TabRect
// and TabAt, which answer for either mode.
class TVKTabBar : public QTabBar {
  Q_OBJECT

 public:
  // The row of control, created as its child.
  explicit TVKTabBar(TVKPageControl& control);

  // The edge the tabs sit on (sets the QTabBar shape).
  void SetPosition(TTabPosition position);
  TTabPosition Position() const { return FPosition; }
  // Lays the tabs out again after something their size depends on changed.
  void Relayout();
  // Tabs above or below the pages wrap into rows; beside them they stay in
  // one column.
  void SetMultiRow(bool value);
  // Rows the tabs take now (1 in a single row or column).
  int RowCount() const;
  // The tab's place in the bar (empty for none) and the tab at a point of
  // the bar (-1 for none).
  QRect TabRect(int tabIndex) const;
  int TabAt(const QPoint& pos) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 Q_SIGNALS:
  // Tab indexes as the hit test reports them; -1 beside the tabs.
  // A press of any button, after a left press has chosen its tab.
  void TabMousePressed(int tabIndex, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  // A left double click.
  void TabDoubleClicked(int tabIndex);
  // The right button released (where the tab menu opens).
  void TabRightReleased(int tabIndex, const QPoint& globalPos);
  // A tab-shifting drag ended on another tab.
  void TabDragDropped(int draggedTab, int targetTab);
  // Text or an address dragged over the row, and dropped on it.
  void TextDraggedOver(int tabIndex);
  void TextDropped(int tabIndex, const QString& text);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void DrawTab(QPainter& painter, int tabIndex, const QRect& rect);
  void ShowTabHint(const QPoint& pos);
  void HideTabHint();
  QSize TabContentSize(int index) const;
  bool IsVertical() const;
  // The tabs are in rows now.
  bool InRows() const;
  TTabRows Rows(int width) const;
  int ActiveFillerWidth() const;
  QList<QRect> TabRects() const;
  void ApplyRowMode();

  TVKPageControl& FControl;
  TTabPosition FPosition = TTabPosition::Top;
  bool FMultiRow = false;
  int FDragTab = -1;
  QPoint FPressPos;
  bool FDragging = false;
  TTabHint* FHint;
  int FHintTab = -1;
};

// The text a drop carries, trimmed: a local file's path, else the text,
// else the first address.
QString DroppedText(const QMimeData& data);
