/*
 * Places a logo and two buttons by hand, without a Qt layout. The height alone picks the
 * arrangement, the arrangement gives the width, and Place fixes the panel to that width on resize
 * before moving the children. The two free functions hold the arithmetic and need no widgets.
 */
#include "shell/chrome/close_buttons_panel.h"

#include <QToolButton>

namespace {
constexpr int kCloseIconSize = 12;
}  // namespace

TCloseButtonsArrangement CloseButtonsArrangement(int panelHeight, int logoHeight, int buttonHeight) {
  // With a logo 40 high and buttons 20 high, 80 or more stacks them, 60 to 79 puts them side by
  // side, and less than 60 moves them beside the logo.
  if (panelHeight >= logoHeight + 2 * buttonHeight) return TCloseButtonsArrangement::StackedUnderLogo;
  if (panelHeight >= logoHeight + buttonHeight) return TCloseButtonsArrangement::SideBySideUnderLogo;
  return TCloseButtonsArrangement::RightOfLogo;
}

int CloseButtonsPanelWidth(TCloseButtonsArrangement arrangement, int logoWidth, int buttonWidth, int buttonHeight) {
  switch (arrangement) {
    case TCloseButtonsArrangement::StackedUnderLogo:
      return logoWidth + 1;
    case TCloseButtonsArrangement::SideBySideUnderLogo:
      return 2 * buttonHeight + 7;
    case TCloseButtonsArrangement::RightOfLogo:
      break;
  }
  // The 3 is one pixel before, between and after the buttons: a logo 40 wide and buttons 20 wide
  // give 83.
  return logoWidth + 2 * buttonWidth + 3;
}

TCloseButtonsPanel::TCloseButtonsPanel(QWidget* logo, QAction* closeAll, QAction* close, QWidget* parent)
    : QWidget(parent), FLogo(logo), FCloseAll(MakeButton(closeAll)), FClose(MakeButton(close)) {
  setObjectName(QStringLiteral("pnlTopRight"));
  FLogo->setParent(this);
  // The logo is sized once here; Place reads that size and only moves it.
  FLogo->resize(FLogo->sizeHint());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QToolButton* TCloseButtonsPanel::MakeButton(QAction* action) {
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  button->setIconSize(QSize(kCloseIconSize, kCloseIconSize));
  button->resize(button->sizeHint());
  return button;
}

TCloseButtonsArrangement TCloseButtonsPanel::Arrangement() const {
  return CloseButtonsArrangement(height(), FLogo->height(), FClose->height());
}

QSize TCloseButtonsPanel::sizeHint() const {
  const int width = CloseButtonsPanelWidth(Arrangement(), FLogo->width(), FClose->width(), FClose->height());
  // Room for the logo and one row of buttons, the least height at which the buttons still fit
  // under the logo.
  return {width, FLogo->height() + FClose->height()};
}

void TCloseButtonsPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place();
}

void TCloseButtonsPanel::Place() {
  const int logoW = FLogo->width();
  const int logoH = FLogo->height();
  const int buttonW = FClose->width();
  const int buttonH = FClose->height();
  const TCloseButtonsArrangement arrangement = Arrangement();
  const int width = CloseButtonsPanelWidth(arrangement, logoW, buttonW, buttonH);
  // Fixing the width can trigger another resize and so another Place. The width does not influence
  // the arrangement, so that pass finds the same value and stops here.
  if (minimumWidth() != width) setFixedWidth(width);
  switch (arrangement) {
    case TCloseButtonsArrangement::StackedUnderLogo:
      FLogo->move(0, 0);
      FCloseAll->move((logoW - buttonW) / 2, logoH);
      FClose->move((logoW - buttonW) / 2, logoH + buttonH);
      break;
    case TCloseButtonsArrangement::SideBySideUnderLogo:
      FLogo->move((width - logoW) / 2, 0);
      FCloseAll->move(2, logoH);
      FClose->move(2 + buttonW + 2, logoH);
      break;
    case TCloseButtonsArrangement::RightOfLogo:
      FLogo->move(0, 0);
      FCloseAll->move(logoW + 1, 0);
      FClose->move(logoW + 1 + buttonW + 1, 0);
      break;
  }
}
