#pragma once

#include <QWidget>

class QSplitter;

// The window's client area as the side bar needs it: a splitter with the
// column the side bar covers (pnlDock, empty itself) beside the content.
// The side bar is a child of this panel placed over pnlDock, so that it can
// also float over the content.
class TSliderFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TSliderFrame(QWidget* content, QWidget* parent = nullptr);

  QWidget* Dock() const { return pnlDock; }
  QSplitter* Splitter() const { return spSplitter; }
  // Puts the column at the right or left edge.
  void SetDockRight(bool right);

 Q_SIGNALS:
  // The column or the panel changed its size or place.
  void DockGeometryChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSplitter* spSplitter;
  QWidget* pnlDock;
  QWidget* FContent;
};
