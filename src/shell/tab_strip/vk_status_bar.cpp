#include "shell/tab_strip/vk_status_bar.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <qdrawutil.h>

namespace {
constexpr int kPanelGap = 2;
constexpr int kTextPadding = 3;
constexpr int kBottomZone = 40;
constexpr int kMinimumHeight = 20;
}  // namespace

TVKStatusBar::TVKStatusBar(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TVKStatusBar::SetPanels(const QList<int>& widths) {
  FPanels.clear();
  for (int width : widths) FPanels.append(TPanel{width, QString(), false});
  update();
}

void TVKStatusBar::SetPanelText(int panel, const QString& text) {
  if (!ValidPanel(panel) || FPanels[panel].Text == text) return;
  FPanels[panel].Text = text;
  UpdatePanel(panel);
}

QString TVKStatusBar::PanelText(int panel) const { return ValidPanel(panel) ? FPanels[panel].Text : QString(); }

void TVKStatusBar::SetPanelOwnerDrawn(int panel, bool ownerDrawn) {
  if (!ValidPanel(panel)) return;
  FPanels[panel].OwnerDrawn = ownerDrawn;
  UpdatePanel(panel);
}

bool TVKStatusBar::PanelOwnerDrawn(int panel) const { return ValidPanel(panel) && FPanels[panel].OwnerDrawn; }

void TVKStatusBar::SetPanelPainter(TPanelPainter painter) {
  FPainter = std::move(painter);
  update();
}

void TVKStatusBar::UpdatePanel(int panel) {
  if (ValidPanel(panel)) update(PanelRect(panel));
}

void TVKStatusBar::SetPanelWidth(int panel, int width) {
  if (!ValidPanel(panel) || FPanels[panel].Width == width) return;
  FPanels[panel].Width = width;
  update();
}

int TVKStatusBar::PanelWidth(int panel) const { return ValidPanel(panel) ? FPanels[panel].Width : 0; }

QRect TVKStatusBar::PanelRect(int panel) const {
  return ValidPanel(panel) ? PanelRects(Widths(), rect())[panel] : QRect();
}

int TVKStatusBar::PanelAt(const QPoint& pos) const {
  const QList<QRect> rects = PanelRects(Widths(), rect());
  for (int panel = 0; panel < rects.size(); ++panel)
    if (rects[panel].contains(pos)) return panel;
  return -1;
}

QSize TVKStatusBar::sizeHint() const {
  int width = 0;
  for (const TPanel& panel : FPanels) width += qMax(panel.Width, 0) + kPanelGap;
  return {width, qMax(kMinimumHeight, fontMetrics().height() + 2 * kTextPadding)};
}

QList<int> TVKStatusBar::Widths() const {
  QList<int> widths;
  for (const TPanel& panel : FPanels) widths.append(panel.Width);
  return widths;
}

bool TVKStatusBar::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int panel = PanelAt(help->pos());
  const QString hint = PanelOwnerDrawn(panel) ? PanelText(panel) : toolTip();
  if (hint.isEmpty()) {
    QToolTip::hideText();
    return true;
  }
  const QScreen* screen = QGuiApplication::screenAt(help->globalPos());
  const QRect screenArea = screen ? screen->geometry() : QRect();
  QToolTip::showText(StatusHintPosition(help->globalPos(), screenArea), hint, this, PanelRect(panel));
  return true;
}

void TVKStatusBar::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QList<QRect> rects = PanelRects(Widths(), rect());
  for (int panel = 0; panel < rects.size(); ++panel) {
    const QRect area = rects[panel];
    if (area.width() <= 0 || !area.intersects(event->rect())) continue;
    qDrawShadePanel(&painter, area, palette(), true, 1);
    const QRect inner = area.adjusted(1, 1, -1, -1);
    painter.save();
    painter.setClipRect(inner);
    if (FPanels[panel].OwnerDrawn) {
      if (FPainter) FPainter(panel, painter, inner);
    } else {
      painter.setPen(palette().color(QPalette::WindowText));
      const QRect textArea = inner.adjusted(kTextPadding, 0, -kTextPadding, 0);
      painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       fontMetrics().elidedText(FPanels[panel].Text, Qt::ElideRight, textArea.width()));
    }
    painter.restore();
  }
}

void TVKStatusBar::mouseDoubleClickEvent(QMouseEvent* event) {
  const int panel = PanelAt(event->position().toPoint());
  if (panel >= 0) Q_EMIT PanelDoubleClicked(panel);
  QWidget::mouseDoubleClickEvent(event);
}

QList<QRect> PanelRects(const QList<int>& widths, const QRect& area) {
  int fixed = 0;
  bool filling = false;
  for (int width : widths) {
    if (width < 0 && !filling)
      filling = true;
    else
      fixed += qMax(width, 0);
  }
  const int gaps = widths.isEmpty() ? 0 : int(widths.size() - 1) * kPanelGap;
  const int rest = qMax(0, area.width() - fixed - gaps);
  QList<QRect> rects;
  int left = area.left();
  filling = false;
  for (int width : widths) {
    int actual = qMax(width, 0);
    if (width < 0 && !filling) {
      filling = true;
      actual = rest;
    }
    rects.append(QRect(left, area.top(), actual, area.height()));
    left += actual + kPanelGap;
  }
  return rects;
}

QPoint StatusHintPosition(const QPoint& cursorGlobal, const QRect& screenGeometry) {
  if (screenGeometry.isValid() && cursorGlobal.y() > screenGeometry.bottom() - kBottomZone)
    return cursorGlobal - QPoint(0, kBottomZone);
  return cursorGlobal;
}
