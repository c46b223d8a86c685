/*
 * Keeps named tool bars in rows inside a main window that is embedded as a plain widget. FLayout
 * holds the wanted order and row breaks, FBars the bars that exist; ApplyLayout rebuilds the tool
 * bar area from both, and SetBand runs it again whenever a bar arrives. Layout goes the other way
 * and reads the order back from the bars' positions on screen. Names are compared in lower case
 * throughout.
 */
#include "shell/chrome/cool_bar.h"

#include <QMenu>
#include <QToolBar>
#include <algorithm>

TCoolBar::TCoolBar(QWidget* parent) : QMainWindow(parent) {
  // QMainWindow makes itself a top-level window by default; the plain widget flag lets it sit
  // inside its parent.
  setWindowFlags(Qt::Widget);
  setObjectName(QStringLiteral("cbCoolbar"));
  // Only the top area is used: the bands never float or go to the sides.
  auto* nothing = new QWidget(this);
  nothing->setFixedHeight(0);
  setCentralWidget(nothing);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void TCoolBar::SetBand(const QString& name, QToolBar* bar) {
  FBars.insert(name.toLower(), bar);
  bar->setAllowedAreas(Qt::TopToolBarArea);
  bar->setFloatable(false);
  bar->setMovable(!FLocked);
  ApplyLayout(FLayout);
}

QToolBar* TCoolBar::Band(const QString& name) const { return FBars.value(name.toLower()); }

TBandLayout TCoolBar::Layout() const {
  TBandLayout layout = FLayout;
  QList<int> visibleSlots;
  QList<TBand> visible;
  // Only slots with a visible bar are reordered. With A, B, C stored, B hidden and C dragged to
  // the left of A, slots 0 and 2 receive C and A, which gives C, B, A.
  for (int i = 0; i < layout.size(); ++i) {
    QToolBar* bar = Band(layout[i].Name);
    if (bar == nullptr || layout[i].Name.isEmpty()) continue;
    layout[i].Break = i > 0 && toolBarBreak(bar);
    // A hidden bar has no useful geometry, so it keeps its slot and its stored width.
    if (!bar->isVisibleTo(this)) continue;
    layout[i].Width = bar->width();
    visibleSlots << i;
    visible << layout[i];
  }
  // Rows from top to bottom, bands in a row from left to right.
  std::stable_sort(visible.begin(), visible.end(), [this](const TBand& a, const TBand& b) {
    const QRect ra = Band(a.Name)->geometry();
    const QRect rb = Band(b.Name)->geometry();
    return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
  });
  for (int i = 0; i < visibleSlots.size(); ++i) layout[visibleSlots[i]] = visible[i];
  return layout;
}

void TCoolBar::ApplyLayout(const TBandLayout& layout) {
  FLayout = layout;
  QHash<QToolBar*, bool> shown;
  for (QToolBar* bar : std::as_const(FBars)) {
    // A bar not yet on the cool bar shows once it is put there.
    shown.insert(bar, bar->parentWidget() != this || bar->isVisibleTo(this));
    removeToolBar(bar);
  }
  bool first = true;
  for (const TBand& band : FLayout) {
    QToolBar* bar = band.Name.isEmpty() ? nullptr : Band(band.Name);
    if (bar == nullptr) continue;
    // A break before the first bar present would leave an empty row, so it is skipped even when
    // the bands ahead of it are missing.
    if (band.Break && !first) addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, bar);
    bar->setVisible(shown.value(bar));
    first = false;
  }
}

void TCoolBar::SetLocked(bool locked) {
  FLocked = locked;
  for (QToolBar* bar : std::as_const(FBars)) bar->setMovable(!locked);
}

QMenu* TCoolBar::createPopupMenu() {
  // QMainWindow shows no context menu for null; otherwise it takes over the returned menu.
  if (!FFiller) return nullptr;
  auto* menu = new QMenu(this);
  FFiller(menu);
  return menu;
}
