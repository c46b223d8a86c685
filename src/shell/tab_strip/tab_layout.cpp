#include "shell/tab_strip/tab_layout.h"

namespace {

constexpr int kEdgeShift = 2;
constexpr int kTextGap = 5;

// The 2-pixel shift towards the pages, by edge.
QPoint EdgeShift(TTabPosition position) {
  switch (position) {
    case TTabPosition::Top: return {0, kEdgeShift};
    case TTabPosition::Bottom: return {0, -kEdgeShift};
    case TTabPosition::Left: return {kEdgeShift, 0};
    case TTabPosition::Right: return {-kEdgeShift, 0};
  }
  return {};
}

// The offsets of icon and text: the active tab stands out a little on
// horizontal strips.
QPoint StateOffset(TTabPosition position, bool active) {
  if (position == TTabPosition::Top) return active ? QPoint(2, -1) : QPoint(0, 1);
  if (position == TTabPosition::Bottom) return active ? QPoint(2, 2) : QPoint(0, 0);
  return {0, 0};
}

// The extra shift of rotated captions.
QPoint VerticalTextShift(TTabPosition position, bool active) {
  if (position == TTabPosition::Left) return active ? QPoint(-2, -8) : QPoint(-4, -4);
  return active ? QPoint(0, 8) : QPoint(0, 4);
}

}  // namespace

bool TabShowsImage(int imageIndex, int imageCount) { return imageIndex >= 0 && imageCount > 0; }

int TabTextStart(int rectLeft, int offsetX, bool showsImage, int imageWidth) {
  const int iconLeft = rectLeft + offsetX + kTextGap;
  return showsImage ? iconLeft + imageWidth + kTextGap : iconLeft;
}

TTabLayout LayoutTab(TTabPosition position, bool active, const QRect& tabRect, bool showsImage, QSize imageSize) {
  TTabLayout layout;
  QRect rect = tabRect.translated(EdgeShift(position));
  layout.Background = rect;
  const QPoint offset = StateOffset(position, active);
  layout.ShowsIcon = showsImage;
  if (showsImage)
    layout.IconPos = QPoint(rect.left() + offset.x() + kTextGap,
                            rect.top() + rect.height() / 2 - imageSize.height() / 2 + offset.y());
  rect.adjust(0, offset.y(), 0, offset.y());
  const int textLeft = TabTextStart(rect.left(), offset.x(), showsImage, imageSize.width());
  layout.TextRect = QRect(QPoint(textLeft, rect.top()), rect.bottomRight());
  if (position == TTabPosition::Left || position == TTabPosition::Right) {
    rect.translate(VerticalTextShift(position, active));
    layout.TextOrigin = position == TTabPosition::Left ? rect.bottomLeft() : rect.topRight();
  }
  return layout;
}
