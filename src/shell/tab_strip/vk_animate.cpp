#include "shell/tab_strip/vk_animate.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/tab_strip/logo.h"

namespace {
constexpr int kFrames = 12;
constexpr int kFrameMs = 80;
constexpr int kLogoSize = 26;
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
  const qreal side = qMin(width(), height()) - 2;
  const QRectF ring((width() - side) / 2, (height() - side) / 2, side, side);
  PaintLogo(painter, ring);
  if (IsPlaying()) PaintLogoLight(painter, ring, 90 * 16 - FFrame * (360 * 16 / kFrames));
}

void TVKAnimate::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT Clicked();
  QWidget::mouseReleaseEvent(event);
}
