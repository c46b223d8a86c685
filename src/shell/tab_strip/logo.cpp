#include "shell/tab_strip/logo.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
const QColor kMark(0x2F, 0x6F, 0xD0);
const QColor kLight(0xF0, 0xA0, 0x20);
}  // namespace

void PaintLogo(QPainter& painter, const QRectF& ring) {
  const qreal side = ring.width();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kMark, side / 10));
  painter.setBrush(Qt::white);
  painter.drawEllipse(ring);

  const QPointF c = ring.center();
  const qreal r = side / 2;
  QPainterPath mark;
  mark.moveTo(c.x() - r * 0.5, c.y() - r * 0.45);
  mark.lineTo(c.x(), c.y() + r * 0.5);
  mark.lineTo(c.x() + r * 0.5, c.y() - r * 0.45);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kMark, side / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(mark);
}

void PaintLogoLight(QPainter& painter, const QRectF& ring, int startAngle) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kLight, ring.width() / 10, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(ring, startAngle, -75 * 16);
}

QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const qreal inset = size / 16.0;
    PaintLogo(painter, QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
