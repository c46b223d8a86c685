#pragma once

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The icon in the desktop's notification area, made only when the option
// MinToTray is on: the application's icon with the hint "Varkelion", a click
// toggling between hidden and restored, and a menu whose first item does the
// same and whose last item ends the program.
class TTrayIcon : public QObject {
  Q_OBJECT
 public:
  explicit TTrayIcon(QObject* parent = nullptr);
  ~TTrayIcon() override;

  // Puts the icon into the notification area.
  void Show();

  // Whether the window is hidden in the tray; the first item reads
  // "Restore" while it is and "Minimize" otherwise.
  void SetHidden(bool hidden);
  bool IsHidden() const { return FHidden; }

  QMenu* Menu() const { return FMenu; }

 Q_SIGNALS:
  // A click on the icon or the menu's first item.
  void ToggleRequested();
  // The menu's Exit item.
  void ExitRequested();

 private:
  QMenu* FMenu;
  QSystemTrayIcon* FIcon;
  QAction* FToggle;
  bool FHidden = false;
};
