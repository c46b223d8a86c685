#pragma once

#include <QWidget>

class QAction;
class QToolButton;

// How the top-right panel holds the logo and the two close buttons, by the
// room the bars beside it leave: a tall panel stacks the buttons under the
// logo, a middle one puts them side by side under it, a low one beside it.
enum class TCloseButtonsArrangement { StackedUnderLogo, SideBySideUnderLogo, RightOfLogo };

TCloseButtonsArrangement CloseButtonsArrangement(int panelHeight, int logoHeight, int buttonHeight);

// The width the panel takes for an arrangement.
int CloseButtonsPanelWidth(TCloseButtonsArrangement arrangement, int logoWidth, int buttonWidth, int buttonHeight);

// The top-right panel (pnlTopRight): the logo, then Close All and Close,
// placed by the arrangement whenever the panel's height changes.
class TCloseButtonsPanel : public QWidget {
  Q_OBJECT

 public:
  TCloseButtonsPanel(QWidget* logo, QAction* closeAll, QAction* close, QWidget* parent = nullptr);

  TCloseButtonsArrangement Arrangement() const;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* MakeButton(QAction* action);
  void Place();

  QWidget* FLogo;
  QToolButton* FCloseAll;
  QToolButton* FClose;
};
