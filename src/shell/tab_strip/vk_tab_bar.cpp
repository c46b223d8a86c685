#include "shell/tab_strip/vk_tab_bar.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "shell/tab_strip/tab_hint.h"
#include "shell/tab_strip/tab_image_list.h"
#include "shell/tab_strip/vk_page_control.h"

namespace {

constexpr int kDragThreshold = 3;
constexpr int kImageSize = 16;
// Room after the text and around it, so the active tab's 2-pixel offset
// keeps the text inside.
constexpr int kTextTail = 8;
constexpr int kVerticalPadding = 8;

QTabBar::Shape ShapeFor(TTabPosition position) {
  switch (position) {
    case TTabPosition::Top: return QTabBar::RoundedNorth;
    case TTabPosition::Bottom: return QTabBar::RoundedSouth;
    case TTabPosition::Left: return QTabBar::RoundedWest;
    case TTabPosition::Right: return QTabBar::RoundedEast;
  }
  return QTabBar::RoundedNorth;
}

constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextHideMnemonic;

}  // namespace

TVKTabBar::TVKTabBar(TVKPageControl& control) : QTabBar(&control), FControl(control), FHint(new TTabHint(this)) {
  setDrawBase(false);
  setExpanding(false);
  setElideMode(Qt::ElideNone);
  setMouseTracking(true);
  setAcceptDrops(true);
  SetPosition(TTabPosition::Top);
}

void TVKTabBar::SetPosition(TTabPosition position) {
  FPosition = position;
  setShape(ShapeFor(position));
  ApplyRowMode();
}

void TVKTabBar::Relayout() {
  // Resetting the icon size makes QTabBar ask every tab for its size again.
  setIconSize(QSize(kImageSize, kImageSize));
  update();
}

bool TVKTabBar::IsVertical() const { return FPosition == TTabPosition::Left || FPosition == TTabPosition::Right; }

void TVKTabBar::SetMultiRow(bool value) {
  FMultiRow = value;
  ApplyRowMode();
}

void TVKTabBar::ApplyRowMode() {
  // Rows show every tab; one row scrolls the tabs that do not fit.
  setUsesScrollButtons(!InRows());
  // A fixed height would be the size hint's, taken at the width before a
  // resize; rows take the height their layout gives for the new width.
  QSizePolicy policy(QSizePolicy::Preferred, InRows() ? QSizePolicy::Preferred : QSizePolicy::Fixed);
  if (IsVertical()) policy.transpose();
  setSizePolicy(policy);
  updateGeometry();
  update();
}

bool TVKTabBar::InRows() const { return FMultiRow && !IsVertical(); }

// The bold active caption's filler blanks: what its tab has more than the
// same caption inactive, which is trimmed.
int TVKTabBar::ActiveFillerWidth() const {
  const int active = currentIndex();
  if (active < 0 || !FControl.BoldActiveTab()) return 0;
  const QFontMetrics metrics(font());
  const QString caption = tabText(active);
  return metrics.size(kTextFlags, caption).width() - metrics.size(kTextFlags, caption.trimmed()).width();
}

TTabRows TVKTabBar::Rows(int width) const {
  QList<int> widths;
  for (int tab = 0; tab < count(); ++tab) widths.append(TabContentSize(tab).width());
  const int rowHeight = count() > 0 ? TabContentSize(0).height() : 0;
  return LayoutTabRows(widths, width, rowHeight, currentIndex(), ActiveFillerWidth());
}

int TVKTabBar::RowCount() const { return InRows() ? Rows(width()).Count : 1; }

QList<QRect> TVKTabBar::TabRects() const {
  if (InRows()) return Rows(width()).Rects;
  QList<QRect> rects;
  for (int tab = 0; tab < count(); ++tab) rects.append(tabRect(tab));
  return rects;
}

QRect TVKTabBar::TabRect(int tabIndex) const {
  if (!InRows()) return tabRect(tabIndex);
  const QList<QRect> rects = TabRects();
  return tabIndex >= 0 && tabIndex < rects.size() ? rects[tabIndex] : QRect();
}

int TVKTabBar::TabAt(const QPoint& pos) const {
  if (!InRows()) return tabAt(pos);
  const QList<QRect> rects = TabRects();
  for (int tab = 0; tab < rects.size(); ++tab)
    if (rects[tab].contains(pos)) return tab;
  return -1;
}

QSize TVKTabBar::sizeHint() const {
  const QSize row = QTabBar::sizeHint();
  return InRows() ? QSize(row.width(), heightForWidth(width())) : row;
}

QSize TVKTabBar::minimumSizeHint() const {
  // At least one row; how many more comes from the width the bar is given.
  if (!InRows()) return QTabBar::minimumSizeHint();
  return QSize(0, count() > 0 ? TabContentSize(0).height() : 0);
}

bool TVKTabBar::hasHeightForWidth() const { return InRows(); }

int TVKTabBar::heightForWidth(int width) const {
  if (!InRows()) return QTabBar::heightForWidth(width);
  const TTabRows rows = Rows(width);
  return rows.Count > 0 ? rows.Rects.last().bottom() + 1 : 0;
}

QSize TVKTabBar::TabContentSize(int index) const {
  const QWidget* page = FControl.PageAtTab(index);
  const bool showsImage = TabShowsImage(FControl.PageImageIndex(page), int(FControl.Images().size()));
  const QFontMetrics metrics(font());
  const int textStart = TabTextStart(0, 2, showsImage, kImageSize);
  const int length = textStart + metrics.size(kTextFlags, tabText(index)).width() + kTextTail;
  const int thickness = qMax(metrics.height(), kImageSize) + kVerticalPadding;
  return IsVertical() ? QSize(thickness, length) : QSize(length, thickness);
}

QSize TVKTabBar::tabSizeHint(int index) const { return TabContentSize(index); }

QSize TVKTabBar::minimumTabSizeHint(int index) const { return TabContentSize(index); }

void TVKTabBar::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QList<QRect> rects = TabRects();
  for (int tab = 0; tab < rects.size(); ++tab)
    if (rects[tab].intersects(event->rect())) DrawTab(painter, tab, rects[tab]);
}

void TVKTabBar::DrawTab(QPainter& painter, int tabIndex, const QRect& rect) {
  const QWidget* page = FControl.PageAtTab(tabIndex);
  const bool active = page && page == FControl.ActivePage();
  const QColor background = active ? palette().color(QPalette::Button) : FControl.InactiveTabColor();
  const QColor text = active ? palette().color(QPalette::WindowText) : FControl.InactiveFontColor();
  const QList<QPixmap>& images = FControl.Images();
  const int imageIndex = FControl.PageImageIndex(page);
  const bool showsImage = TabShowsImage(imageIndex, int(images.size()));
  const TTabLayout layout =
      LayoutTab(FPosition, active, rect, showsImage, QSize(kImageSize, kImageSize));

  painter.save();
  painter.setClipRect(rect);
  painter.fillRect(layout.Background, background);
  // A hairline between neighbouring tabs of the same colour.
  painter.setPen(palette().color(QPalette::Mid));
  if (IsVertical())
    painter.drawLine(layout.Background.bottomLeft(), layout.Background.bottomRight());
  else
    painter.drawLine(layout.Background.topRight(), layout.Background.bottomRight());

  if (showsImage && imageIndex < images.size()) painter.drawPixmap(layout.IconPos, images[imageIndex]);
  if (showsImage && FControl.PageTag(page) != 0 && FControl.ShowUnseenMark() && kUnseenMarkImage < images.size())
    painter.drawPixmap(layout.IconPos, images[kUnseenMarkImage]);

  QFont font = this->font();
  font.setBold(active && FControl.BoldActiveTab());
  painter.setFont(font);
  painter.setPen(text);
  const QString caption = tabText(tabIndex).trimmed();
  if (IsVertical()) {
    // Left tabs read upwards from their bottom-left corner, right tabs
    // downwards from their top-right corner.
    painter.translate(layout.TextOrigin);
    painter.rotate(FPosition == TTabPosition::Left ? -90 : 90);
    painter.drawText(QRect(0, 0, layout.Background.height(), layout.Background.width()), Qt::AlignLeft | Qt::AlignTop | kTextFlags,
                     caption);
  } else {
    painter.drawText(layout.TextRect, Qt::AlignLeft | Qt::AlignVCenter | kTextFlags, caption);
  }
  painter.restore();
}

bool TVKTabBar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    if (FControl.ShowHints()) ShowTabHint(static_cast<QHelpEvent*>(event)->pos());
    return true;
  }
  return QTabBar::event(event);
}

void TVKTabBar::ShowTabHint(const QPoint& pos) {
  const int tab = TabAt(pos);
  const QString hint = FControl.PageHint(FControl.PageAtTab(tab));
  if (tab < 0 || hint.isEmpty()) {
    HideTabHint();
    return;
  }
  FHintTab = tab;
  const QRect rect = TabRect(tab);
  FHint->ShowAt(HintPointBelow(QRect(mapToGlobal(rect.topLeft()), rect.size())), hint);
}

void TVKTabBar::HideTabHint() {
  FHintTab = -1;
  FHint->hide();
}

void TVKTabBar::mousePressEvent(QMouseEvent* event) {
  HideTabHint();
  const QPoint pos = event->position().toPoint();
  const int tab = TabAt(pos);
  const bool startsDrag = event->button() == Qt::LeftButton && FControl.AllowTabShifting() && tab >= 0;
  FDragTab = startsDrag ? tab : -1;
  FDragging = false;
  FPressPos = pos;
  // The bar's current tab follows the active page, which the control sets:
  // QTabBar's own press would choose by its one-row places, and the row's
  // current tab can differ from the active page while that one has no tab.
  if (event->button() == Qt::LeftButton) FControl.ChooseTabByUser(tab);
  event->accept();
  Q_EMIT TabMousePressed(tab, event->button(), event->modifiers());
}

void TVKTabBar::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (FHintTab >= 0 && TabAt(pos) != FHintTab) HideTabHint();
  if (FDragTab >= 0 && (event->buttons() & Qt::LeftButton)) {
    if (!FDragging && (pos - FPressPos).manhattanLength() >= kDragThreshold) FDragging = true;
    if (FDragging) {
      // Only a tab takes the drop.
      setCursor(TabAt(pos) >= 0 ? Qt::ClosedHandCursor : Qt::ForbiddenCursor);
      return;
    }
  }
  QTabBar::mouseMoveEvent(event);
}

void TVKTabBar::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  QTabBar::mouseReleaseEvent(event);
  event->accept();
  if (event->button() == Qt::LeftButton && FDragTab >= 0) {
    const int dragged = FDragTab;
    const bool dropped = FDragging;
    FDragTab = -1;
    FDragging = false;
    unsetCursor();
    const int target = TabAt(pos);
    if (dropped && target >= 0 && target != dragged) Q_EMIT TabDragDropped(dragged, target);
  }
  if (event->button() == Qt::RightButton) Q_EMIT TabRightReleased(TabAt(pos), event->globalPosition().toPoint());
}

void TVKTabBar::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press as well: quick middle
  // clicks close one tab each.
  mousePressEvent(event);
  if (event->button() == Qt::LeftButton) Q_EMIT TabDoubleClicked(TabAt(event->position().toPoint()));
}

void TVKTabBar::wheelEvent(QWheelEvent* event) {
  // The wheel scrolls the page under the row, it does not switch tabs.
  event->ignore();
}

void TVKTabBar::leaveEvent(QEvent* event) {
  HideTabHint();
  QTabBar::leaveEvent(event);
}

void TVKTabBar::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasText() && !event->mimeData()->hasUrls()) return;
  event->acceptProposedAction();
  Q_EMIT TextDraggedOver(TabAt(event->position().toPoint()));
}

void TVKTabBar::dragMoveEvent(QDragMoveEvent* event) {
  event->acceptProposedAction();
  Q_EMIT TextDraggedOver(TabAt(event->position().toPoint()));
}

void TVKTabBar::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  Q_EMIT TextDropped(TabAt(event->position().toPoint()), DroppedText(*event->mimeData()));
}

QString DroppedText(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (!urls.isEmpty() && urls.first().isLocalFile()) return urls.first().toLocalFile().trimmed();
  if (data.hasText()) return data.text().trimmed();
  return urls.isEmpty() ? QString() : urls.first().toString().trimmed();
}
