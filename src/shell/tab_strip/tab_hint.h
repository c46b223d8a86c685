#pragma once

#include <QLabel>
#include <QTimer>

// A tool tip placed exactly where it is asked for (QToolTip places its tip
// beside the mouse cursor instead). It looks like the desktop's tool tips.
class TTabHint : public QLabel {
  Q_OBJECT

 public:
  explicit TTabHint(QWidget* owner);

  // Shows text with its top-left corner at globalPos (kept on the screen).
  void ShowAt(const QPoint& globalPos, const QString& text);

 private:
  QTimer FHideTimer;
};

// Where a hint below a rectangle shows: 3 pixels right of its left edge and
// 1 pixel below its bottom edge.
QPoint HintPointBelow(const QRect& globalRect);
