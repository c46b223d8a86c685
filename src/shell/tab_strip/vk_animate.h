#pragma once

#include <QTimer>
#include <QWidget>

// The program's logo: still while idle, animated (a light running round
// the mark) while the active page loads. A click on it is reported.
class TVKAnimate : public QWidget {
  Q_OBJECT

 public:
  // Shows the still logo.
  explicit TVKAnimate(QWidget* parent = nullptr);

  // Starts the animation (nothing when it already runs).
  void Play();
  // Stops it and shows the still logo.
  void Stop();
  bool IsPlaying() const { return FTimer.isActive(); }

  QSize sizeHint() const override;

 Q_SIGNALS:
  // A left click on the logo.
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void NextFrame();

  QTimer FTimer;
  int FFrame = 0;
};
