#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

// A status bar of side-by-side panels, each a text or drawn by its owner.
// The hint over an owner-drawn panel is that panel's text (the other panels
// show the bar's own tool tip), and a hint near the screen's bottom is moved
// up so it does not cover the bar.
class TVKStatusBar : public QWidget {
  Q_OBJECT

 public:
  using TPanelPainter = std::function<void(int panel, QPainter& painter, const QRect& rect)>;

  // A bar without panels.
  explicit TVKStatusBar(QWidget* parent = nullptr);

  // One panel per width, left to right; -1: the panel fills what the others leave.
  void SetPanels(const QList<int>& widths);
  int PanelCount() const { return int(FPanels.size()); }
  // A panel's text (the hint of an owner-drawn one); repaints when it changed.
  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;
  // An owner-drawn panel is painted by the panel painter instead of its text.
  void SetPanelOwnerDrawn(int panel, bool ownerDrawn);
  bool PanelOwnerDrawn(int panel) const;
  void SetPanelPainter(TPanelPainter painter);
  // Repaints one panel (after what its painter shows changed).
  void UpdatePanel(int panel);
  void SetPanelWidth(int panel, int width);
  int PanelWidth(int panel) const;
  // The panel's rectangle inside the bar, and the panel under a point (-1 none).
  QRect PanelRect(int panel) const;
  int PanelAt(const QPoint& pos) const;

  QSize sizeHint() const override;

 Q_SIGNALS:
  // A double click on a panel.
  void PanelDoubleClicked(int panel);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct TPanel {
    int Width = 0;
    QString Text;
    bool OwnerDrawn = false;
  };

  bool ValidPanel(int panel) const { return panel >= 0 && panel < FPanels.size(); }
  QList<int> Widths() const;

  QList<TPanel> FPanels;
  TPanelPainter FPainter;
};

// The panels' rectangles in area: fixed widths from the left, the first
// panel of width -1 takes what the fixed ones leave (never less than 0).
QList<QRect> PanelRects(const QList<int>& widths, const QRect& area);

// Where a hint at the cursor shows: 40 pixels higher when the cursor is
// within 40 pixels of the screen's bottom.
QPoint StatusHintPosition(const QPoint& cursorGlobal, const QRect& screenGeometry);
