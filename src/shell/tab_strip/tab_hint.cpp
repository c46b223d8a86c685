#include "shell/tab_strip/tab_hint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

namespace {
constexpr int kHideAfterMs = 10000;
}

TTabHint::TTabHint(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(2);
  setTextFormat(Qt::PlainText);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  FHideTimer.setSingleShot(true);
  FHideTimer.setInterval(kHideAfterMs);
  connect(&FHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void TTabHint::ShowAt(const QPoint& globalPos, const QString& text) {
  setText(text);
  adjustSize();
  QPoint pos = globalPos;
  if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
    const QRect area = screen->availableGeometry();
    pos.setX(qMax(area.left(), qMin(pos.x(), area.right() + 1 - width())));
    pos.setY(qMax(area.top(), qMin(pos.y(), area.bottom() + 1 - height())));
  }
  move(pos);
  show();
  raise();
  FHideTimer.start();
}

QPoint HintPointBelow(const QRect& globalRect) {
  return {globalRect.left() + 3, globalRect.top() + globalRect.height() + 1};
}
