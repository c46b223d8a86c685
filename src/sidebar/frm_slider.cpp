#include "sidebar/frm_slider.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/error_boundary.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/tab_strip/vk_page_control.h"
#include "sidebar/favorites_page.h"
#include "sidebar/groups_page.h"
#include "sidebar/history_page.h"
#include "sidebar/search_page.h"
#include "sidebar/slider_frame.h"
#include "sidebar/slider_host.h"

namespace {
QString Text(const char* key) { return Language().GetText("KELIONBAR", key); }

constexpr int kGrabWidth = 3;
constexpr int kCollapsedStripWidth = 23;
}  // namespace

TfrmSlider::TfrmSlider(TSliderHost& host, TSliderFrame& frame, THistoryStore& history, bool autoHide, bool dockRight)
    : QWidget(&frame),
      FHost(host),
      FFrame(frame),
      pnlPages(new QWidget(this)),
      pnlHeader(new QWidget(pnlPages)),
      pcPages(new TVKPageControl(pnlPages)),
      bvlGrab(new QFrame(this)),
      FFavorites(new TFavoritesPage(host)),
      FHistory(new THistoryPage(host, history)),
      FGroups(new TGroupsPage(host)),
      FSearch(new TSearchPage(host)) {
  setObjectName(QStringLiteral("frmSlider"));
  setAutoFillBackground(true);
  CursorPos = [] { return QCursor::pos(); };
  BuildHeader();
  auto* column = new QVBoxLayout(pnlPages);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(pnlHeader);
  column->addWidget(pcPages, 1);
  pcPages->setObjectName(QStringLiteral("pcPages"));
  pcPages->InsertPage(FFavorites, -1, true);
  pcPages->InsertPage(FHistory, -1, true);
  pcPages->InsertPage(FGroups, -1, true);
  pcPages->InsertPage(FSearch, -1, true);
  pcPages->SetPageCaption(FFavorites, Text("Favorites").trimmed());
  pcPages->SetPageCaption(FHistory, Text("History"));
  pcPages->SetPageCaption(FGroups, Text("KelionGroups"));
  pcPages->SetPageCaption(FSearch, Text("Search"));
  pcPages->SetActivePage(FFavorites);
  connect(pcPages, &TVKPageControl::ActivePageChangedByUser, this,
          [this](QWidget* page) { RunReportingErrors([&] { PageChanged(pcPages->PageIndexOf(page)); }); });
  connect(pcPages, &TVKPageControl::TabMousePressed, this, [this](int, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button == Qt::LeftButton) Apply(FRules.TabStripClicked());
  });

  bvlGrab->setObjectName(QStringLiteral("bvlGrab"));
  bvlGrab->setFrameShape(QFrame::VLine);
  bvlGrab->setCursor(Qt::SizeHorCursor);
  bvlGrab->installEventFilter(this);
  bvlGrab->hide();

  FHoverTimer.setObjectName(QStringLiteral("hoverTimer"));
  connect(&FHoverTimer, &QTimer::timeout, this, [this] { Apply(FRules.TimerTick(CursorInside())); });
  connect(&FFrame, &TSliderFrame::DockGeometryChanged, this, &TfrmSlider::FitToHost);
  connect(FFrame.Splitter(), &QSplitter::splitterMoved, this, [this] {
    if (!FRules.AutoHide) SetBarWidth(FFrame.Dock()->width());
  });
  if (QWidget* window = FFrame.window()) window->installEventFilter(this);

  FRules.State = TSlideState::Collapsed;
  FBarWidth = std::max(kMinBarWidth, Options().GetInt(TIntOption::KelionBarWidth));
  SetAutoHide(autoHide);
  SetDockRight(dockRight);
  FitToHost();
}

TfrmSlider::~TfrmSlider() {
  RunReportingErrors([this] {
    if (Options().GetInt(TIntOption::KelionBarWidth) != FBarWidth) Options().SetInt(TIntOption::KelionBarWidth, FBarWidth);
  });
}

void TfrmSlider::BuildHeader() {
  auto* row = new QHBoxLayout(pnlHeader);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(1);
  row->addStretch(1);
  const auto button = [this, row](const char* name, const char* hint) {
    auto* tool = new QToolButton(pnlHeader);
    tool->setObjectName(QLatin1String(name));
    tool->setAutoRaise(true);
    tool->setIconSize(QSize(12, 12));
    tool->setToolTip(Text(hint));
    row->addWidget(tool);
    return tool;
  };
  tbAlign = button("tbAlign", "MoveToOtherSide");
  tbPin = button("tbPin", "AutoHide");
  tbPin->setCheckable(true);
  tbPin->setIcon(QIcon::fromTheme(QStringLiteral("window-pin"), style()->standardIcon(QStyle::SP_TitleBarShadeButton)));
  tbClose = button("tbClose", "CloseKelionBar");
  tbClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  connect(tbAlign, &QToolButton::clicked, this, [this] { SetDockRight(!FDockRight); });
  connect(tbPin, &QToolButton::clicked, this, [this](bool pinned) { SetAutoHide(!pinned); });
  connect(tbClose, &QToolButton::clicked, this, [this] { FHost.HideSlider(); });
}

int TfrmSlider::StripWidth() const {
  const QRect tab = pcPages->TabRect(0);
  return std::max(kCollapsedStripWidth, tab.isEmpty() ? 0 : tab.width());
}

int TfrmSlider::ScreenWidth() const {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  return shown ? shown->geometry().width() : 2 * kMinBarWidth;
}

void TfrmSlider::SetAutoHide(bool on) {
  FRules.AutoHide = on;
  if (!on) {
    FHoverTimer.stop();
    FRules.Collapse();
  }
  tbPin->setChecked(!on);
  bvlGrab->setVisible(on && FRules.State == TSlideState::Floating);
  SetShown(FShown);
}

void TfrmSlider::SetAutoOpen(bool on) { FRules.AutoOpen = on; }

void TfrmSlider::SetShown(bool shown) {
  FShown = shown;
  QWidget* dock = FFrame.Dock();
  if (!shown) {
    hide();
    dock->hide();
    return;
  }
  QSplitter* splitter = FFrame.Splitter();
  if (FRules.AutoHide) {
    dock->setFixedWidth(StripWidth());
    splitter->setHandleWidth(0);
  } else {
    dock->setMinimumWidth(kMinBarWidth);
    dock->setMaximumWidth(std::max(kMinBarWidth, ScreenWidth() / 2));
    splitter->setHandleWidth(style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, splitter));
  }
  splitter->handle(1)->setEnabled(!FRules.AutoHide);
  dock->show();
  if (!FRules.AutoHide) {
    QList<int> sizes = splitter->sizes();
    const int dockIndex = splitter->indexOf(dock);
    const int total = std::max(splitter->width(), FBarWidth + 1) - splitter->handleWidth();
    sizes[dockIndex] = FBarWidth;
    sizes[1 - dockIndex] = std::max(1, total - FBarWidth);
    splitter->setSizes(sizes);
  }
  show();
  raise();
  // The page on top is filled when the bar first shows.
  PageChanged(FActivePage);
  if (FRules.AutoHide && FRules.State == TSlideState::Floating)
    ApplyFloatingLayout();
  else
    ApplyCollapsedLayout();
}

void TfrmSlider::ShowPage(int index) {
  if (index < 0 || index >= pcPages->PageCount()) return;
  pcPages->SetActivePage(pcPages->Page(index));
  PageChanged(index);
}

// The first visit of a page fills it.
void TfrmSlider::PageChanged(int index) {
  if (index < 0) return;
  FActivePage = index;
  switch (index) {
    case Favorites:
      if (!FFavorites->Loaded()) FFavorites->Reload();
      break;
    case History:
      if (!FHistory->Loaded()) FHistory->Reload();
      break;
    case KelionGroups:
      if (!FGroups->Loaded()) FGroups->Reload();
      break;
    case Search:
      FSearch->CreateBrowser();
      break;
  }
}

void TfrmSlider::SetBarWidth(int width) { FBarWidth = ClampBarWidth(width, ScreenWidth()); }

void TfrmSlider::Collapse() {
  FHoverTimer.stop();
  if (FRules.State == TSlideState::Floating) FBarWidth = ClampBarWidth(width() - FFrame.Dock()->width(), ScreenWidth());
  FRules.Collapse();
  ApplyCollapsedLayout();
}

void TfrmSlider::SlideOut() {
  if (!FRules.AutoHide || FRules.State != TSlideState::Collapsed) return;
  FRules.State = TSlideState::Floating;
  Apply(TSlideAction::SlideOut);
}

void TfrmSlider::SetDockRight(bool right) {
  FDockRight = right;
  FHoverTimer.stop();
  FRules.Collapse();
  tbAlign->setIcon(style()->standardIcon(right ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
  pcPages->SetTabPosition(right ? TTabPosition::Right : TTabPosition::Left);
  FFrame.SetDockRight(right);
  if (FShown)
    SetShown(true);
  else
    ApplyCollapsedLayout();
}

void TfrmSlider::Apply(TSlideAction action) {
  switch (action) {
    case TSlideAction::None: return;
    case TSlideAction::StartTimer: FHoverTimer.start(FRules.TimerInterval()); return;
    case TSlideAction::SlideOut:
      FHoverTimer.stop();
      ApplyFloatingLayout();
      return;
    case TSlideAction::SlideBack:
      FHoverTimer.stop();
      FBarWidth = ClampBarWidth(width() - FFrame.Dock()->width(), ScreenWidth());
      ApplyCollapsedLayout();
      return;
  }
}

bool TfrmSlider::CursorInside() const {
  return parentWidget() && geometry().contains(parentWidget()->mapFromGlobal(CursorPos()));
}

void TfrmSlider::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Apply(FRules.MouseEntered());
}

void TfrmSlider::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Apply(FRules.MouseLeft(CursorInside()));
}

// Over the column, except while floating, which keeps its own place and width.
void TfrmSlider::FitToHost() {
  const QWidget* dock = FFrame.Dock();
  if (FRules.AutoHide && FRules.State == TSlideState::Floating) {
    resize(width(), FFrame.height());
    return;
  }
  setGeometry(QRect(dock->mapTo(&FFrame, QPoint(0, 0)), dock->size()));
  LayoutChildren();
}

void TfrmSlider::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutChildren();
}

// Collapsed, the pages keep their width beside the strip and the window
// shows only the strip; otherwise they fill the window beside the grab line.
void TfrmSlider::LayoutChildren() {
  const bool collapsed = FRules.AutoHide && FRules.State == TSlideState::Collapsed;
  pnlHeader->setVisible(!collapsed);
  if (collapsed) {
    const int total = StripWidth() + FBarWidth;
    pnlPages->setGeometry(FDockRight ? width() - total : 0, 0, total, height());
    return;
  }
  const int grab = bvlGrab->isVisibleTo(this) ? kGrabWidth : 0;
  pnlPages->setGeometry(FDockRight ? grab : 0, 0, width() - grab, height());
  bvlGrab->setGeometry(FDockRight ? 0 : width() - kGrabWidth, 0, kGrabWidth, height());
}

void TfrmSlider::ApplyCollapsedLayout() {
  bvlGrab->hide();
  FitToHost();
}

void TfrmSlider::ApplyFloatingLayout() {
  if (!FFavoritesReloadedFloating && FFavorites->Loaded()) FFavorites->Reload();
  FFavoritesReloadedFloating = true;
  bvlGrab->show();
  const QRect dock(FFrame.Dock()->mapTo(&FFrame, QPoint(0, 0)), FFrame.Dock()->size());
  const int left = FDockRight ? dock.left() - FBarWidth : 0;
  setGeometry(left, 0, dock.width() + FBarWidth, FFrame.height());
  raise();
  LayoutChildren();
}

// The grab line of the floating bar is its sizing edge; the pages keep at
// least their minimum width (the half-screen limit applies when it collapses).
void TfrmSlider::DragGrab(QMouseEvent* event) {
  const int x = event->globalPosition().toPoint().x();
  if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton) {
    FGrabStartX = x;
    FGrabStartWidth = width();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    FGrabStartX = -1;
  } else if (event->type() == QEvent::MouseMove && FGrabStartX >= 0) {
    const int delta = FDockRight ? FGrabStartX - x : x - FGrabStartX;
    const int newWidth = std::max(FFrame.Dock()->width() + kMinBarWidth, FGrabStartWidth + delta);
    const int right = geometry().right();
    setGeometry(FDockRight ? right - newWidth + 1 : geometry().left(), 0, newWidth, height());
  }
}

bool TfrmSlider::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bvlGrab) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
      if (FRules.AutoHide && FRules.State == TSlideState::Floating) DragGrab(static_cast<QMouseEvent*>(event));
      return true;
    }
  } else if (watched == FFrame.window() && event->type() == QEvent::WindowDeactivate) {
    // Once the focus has gone: a dialog of this window (one the bar itself
    // opened) keeps the bar out.
    QMetaObject::invokeMethod(this, [this] {
      const QWidget* active = QApplication::activeWindow();
      const bool ownDialog = active && active != FFrame.window() && active->parentWidget() &&
                             active->parentWidget()->window() == FFrame.window();
      if (!ownDialog && FRules.AutoHide && FRules.State == TSlideState::Floating) Collapse();
    }, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}
