/*
 * Puts an empty dock column beside the content in a splitter and reports geometry changes of the
 * column and of the panel through one signal, so that a listener can keep what it lays over the
 * column in place.
 */
#include "sidebar/slider_frame.h"

#include <QEvent>
#include <QSplitter>
#include <QVBoxLayout>

TSliderFrame::TSliderFrame(QWidget* content, QWidget* parent)
    : QWidget(parent), spSplitter(new QSplitter(Qt::Horizontal, this)), pnlDock(new QWidget), FContent(content) {
  setObjectName(QStringLiteral("pnlClient"));
  spSplitter->setObjectName(QStringLiteral("spSplitter"));
  pnlDock->setObjectName(QStringLiteral("pnlDock"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(spSplitter);
  spSplitter->setChildrenCollapsible(false);
  // The splitter moves only when the mouse is released: the side bar
  // follows the column once, not at every step.
  spSplitter->setOpaqueResize(false);
  spSplitter->addWidget(pnlDock);
  spSplitter->addWidget(content);
  spSplitter->setStretchFactor(0, 0);
  spSplitter->setStretchFactor(1, 1);
  pnlDock->hide();
  pnlDock->installEventFilter(this);
}

void TSliderFrame::SetDockRight(bool right) {
  // insertWidget moves a widget the splitter already holds. The stretch factors are set again by
  // looked-up index, so that the content and not the column takes up extra width.
  spSplitter->insertWidget(right ? 1 : 0, pnlDock);
  spSplitter->setStretchFactor(spSplitter->indexOf(pnlDock), 0);
  spSplitter->setStretchFactor(spSplitter->indexOf(FContent), 1);
  Q_EMIT DockGeometryChanged();
}

bool TSliderFrame::eventFilter(QObject* watched, QEvent* event) {
  // Dragging the splitter changes the column but not the panel, so resizeEvent alone would miss
  // it.
  if (watched == pnlDock && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
    Q_EMIT DockGeometryChanged();
  return QWidget::eventFilter(watched, event);
}

void TSliderFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Q_EMIT DockGeometryChanged();
}
