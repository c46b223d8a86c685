#include "shell/tab_strip/vk_animate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kFrames = 12;
constexpr int kFrameMs = 80;
constexpr int kLogoSize = 26;
const QColor kMark(0x2F, 0x6F, 0xD0);
const QColor kLight(0xF0, 0xA0, 0x20);
}  // namespace

TVKAnimate::TVKAnimate(QWidget* parent) : QWidget(parent) {
  FTimer.setInterval(kFrameMs);
  connect(&FTimer, &QTimer::timeout, this, &TVKAnimate::NextFrame);
  setCursor(Qt::PointingHandCursor);
}

void TVKAnimate::Play() {
  if (!FTimer.isActive()) FTimer.start();
}

void TVKAnimate::Stop() {
  FTimer.stop();
  FFrame = 0;
  update();
}

QSize TVKAnimate::sizeHint() const { return {kLogoSize, kLogoSize}; }

void TVKAnimate::NextFrame() {
  FFrame = (FFrame + 1) % kFrames;
  update();
}

void TVKAnimate::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal side = qMin(width(), height()) - 2;
  const QRectF ring((width() - side) / 2, (height() - side) / 2, side, side);
  painter.setPen(QPen(kMark, side / 10));
  painter.setBrush(Qt::white);
  painter.drawEllipse(ring);

  // The mark: a "V" in the ring.
  const QPointF c = ring.center();
  const qreal r = side / 2;
  QPainterPath mark;
  mark.moveTo(c.x() - r * 0.5, c.y() - r * 0.45);
  mark.lineTo(c.x(), c.y() + r * 0.5);
  mark.lineTo(c.x() + r * 0.5, c.y() - r * 0.45);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kMark, side / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(mark);

  if (IsPlaying()) {
    const int start = 90 * 16 - FFrame * (360 * 16 / kFrames);
    painter.setPen(QPen(kLight, side / 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, start, -75 * 16);
  }
}

void TVKAnimate::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT Clicked();
  QWidget::mouseReleaseEvent(event);
}
