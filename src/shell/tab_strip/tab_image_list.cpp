#include "shell/tab_strip/tab_image_list.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// Every picture is drawn here on a transparent 16 x 16 pixmap, in a flat
// style that stays readable at that size.
namespace {

constexpr int kSize = 16;
const QColor kBlue(0x2F, 0x6F, 0xD0);
const QColor kGreen(0x2E, 0x9B, 0x3A);
const QColor kRed(0xD0, 0x2B, 0x2B);
const QColor kGold(0xE0, 0xA8, 0x20);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kLightGrey(0xD8, 0xD8, 0xD8);
const QColor kOutline(0x40, 0x40, 0x40);

QPixmap Picture(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return pixmap;
}

// A ring with the given share (0..1) filled as a pie from twelve o'clock.
void DrawProgress(QPainter& p, double share) {
  const QRectF circle(1.5, 1.5, 13, 13);
  p.setPen(QPen(kGrey, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(circle);
  if (share <= 0) return;
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  if (share >= 1)
    p.drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
  else
    p.drawPie(circle.adjusted(1.5, 1.5, -1.5, -1.5), 90 * 16, -int(share * 360 * 16));
}

void DrawLoading(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kLightGrey, 2.5));
  p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
  p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, -120 * 16);
}

void DrawCheck(QPainter& p, const QColor& color, bool withDisc) {
  if (withDisc) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(1, 1, 14, 14));
  }
  p.setPen(QPen(withDisc ? QColor(Qt::white) : color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
}

// The unseen-content mark: a dot in the top-right corner, the rest clear
// so the icon below shows through.
void DrawUnseenMark(QPainter& p) {
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(0xF0, 0x70, 0x10));
  p.drawEllipse(QRectF(9.5, 0.5, 6, 6));
}

void DrawPadlock(QPainter& p, const QColor& body) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGrey, 2));
  p.drawRoundedRect(QRectF(5, 2, 6, 8), 3, 3);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kOutline);
  p.drawEllipse(QRectF(7, 9.5, 2, 2));
  p.drawRect(QRectF(7.5, 10.5, 1, 2.5));
}

void DrawPage(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(3.5, 1.5);
  sheet.lineTo(9.5, 1.5);
  sheet.lineTo(12.5, 4.5);
  sheet.lineTo(12.5, 14.5);
  sheet.lineTo(3.5, 14.5);
  sheet.closeSubpath();
  p.setPen(QPen(kGrey, 1));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setBrush(kLightGrey);
  p.drawPolygon(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
  p.setPen(QPen(kBlue, 1));
  for (double y : {7.5, 9.5, 11.5}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
}

void DrawComputer(QPainter& p) {
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(0x9C, 0xC8, 0xF0));
  p.drawRect(QRectF(1.5, 2.5, 13, 9));
  p.setPen(Qt::NoPen);
  p.setBrush(kGrey);
  p.drawRect(QRectF(6, 12, 4, 1.5));
  p.drawRect(QRectF(4, 13.5, 8, 1.5));
}

void DrawNetwork(QPainter& p) {
  p.setPen(QPen(kOutline, 1));
  p.drawLine(QPointF(8, 5), QPointF(8, 9));
  p.drawLine(QPointF(3.5, 9.5), QPointF(12.5, 9.5));
  p.drawLine(QPointF(3.5, 9.5), QPointF(3.5, 11));
  p.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 11));
  p.setBrush(kGreen);
  p.drawRect(QRectF(5.5, 0.5, 5, 4.5));
  p.setBrush(QColor(0x9C, 0xC8, 0xF0));
  p.drawRect(QRectF(0.5, 11, 6, 4.5));
  p.drawRect(QRectF(9.5, 11, 6, 4.5));
}

void DrawShield(QPainter& p) {
  QPainterPath shield;
  shield.moveTo(8, 0.5);
  shield.lineTo(14.5, 3);
  shield.cubicTo(14.5, 9, 12, 13, 8, 15.5);
  shield.cubicTo(4, 13, 1.5, 9, 1.5, 3);
  shield.closeSubpath();
  p.setPen(QPen(kGreen.darker(140), 1));
  p.setBrush(kGreen);
  p.drawPath(shield);
  DrawCheck(p, Qt::white, false);
}

void DrawGlobe(QPainter& p) {
  const QRectF globe(1.5, 1.5, 13, 13);
  p.setPen(QPen(kBlue.darker(130), 1));
  p.setBrush(QColor(0x6F, 0xA8, 0xE8));
  p.drawEllipse(globe);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 0.8));
  p.drawEllipse(QRectF(5, 1.5, 6, 13));
  p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
  p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
  p.drawLine(QPointF(2.8, 4.8), QPointF(13.2, 4.8));
  p.drawLine(QPointF(2.8, 11.2), QPointF(13.2, 11.2));
}

void DrawNoEntry(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRed, 2.2));
  p.drawEllipse(QRectF(2, 2, 12, 12));
  p.drawLine(QPointF(4.2, 11.8), QPointF(11.8, 4.2));
}

void DrawEye(QPainter& p) {
  QPainterPath eye;
  eye.moveTo(1, 8);
  eye.quadTo(8, 1, 15, 8);
  eye.quadTo(8, 15, 1, 8);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(Qt::white);
  p.drawPath(eye);
  p.setBrush(kBlue);
  p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
  p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
}

void DrawBlockedWindow(QPainter& p) {
  p.setPen(QPen(kOutline, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(0.5, 1.5, 12, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawRect(QRectF(1, 2, 11, 2.5));
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(kRed);
  p.drawEllipse(QRectF(8, 8, 7.5, 7.5));
  p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.2, 10.2), QPointF(13.3, 13.3));
  p.drawLine(QPointF(13.3, 10.2), QPointF(10.2, 13.3));
}

// A waiting tab's picture: a clock face, the page comes when it is shown.
void DrawClock(QPainter& p) {
  p.setPen(QPen(kGrey, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(8, 4));
  p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

// The desktop's icon for web pages, else our own page picture.
QPixmap DefaultPageIcon() {
  const QIcon themed = QIcon::fromTheme(QStringLiteral("text-html"));
  const QPixmap picture = themed.isNull() ? QPixmap() : themed.pixmap(QSize(16, 16));
  return picture.isNull() ? Picture(DrawPage) : picture;
}
}  // namespace

QList<QPixmap> TabImageList() {
  QList<QPixmap> images;
  images.append(Picture(DrawLoading));
  for (int step = 0; step <= 5; ++step)
    images.append(Picture([step](QPainter& p) { DrawProgress(p, step / 5.0); }));
  images.append(Picture([](QPainter& p) { DrawCheck(p, kGreen, true); }));
  images.append(Picture(DrawUnseenMark));
  images.append(Picture([](QPainter& p) { DrawPadlock(p, kGrey.lighter(130)); }));
  images.append(DefaultPageIcon());
  images.append(Picture(DrawClock));
  return images;
}

QList<QPixmap> ZoneImageList() {
  return {Picture(DrawComputer),
          Picture(DrawNetwork),
          Picture(DrawShield),
          Picture(DrawGlobe),
          Picture(DrawNoEntry),
          Picture([](QPainter& p) { DrawPadlock(p, kGold); }),
          Picture(DrawEye),
          Picture(DrawBlockedWindow)};
}
