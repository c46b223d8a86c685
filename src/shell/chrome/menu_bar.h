#pragma once

#include <QList>
#include <QToolBar>

#include "shell/chrome/menus.h"

class QMenu;
class QToolButton;

// The menu bar "tbMenu": a toolbar whose buttons (tbMenuFile ... tbMenuHelp,
// one per TMenuId) drop down the main window's menus. It uses the desktop's
// menu font and colours.
class TMenuBar : public QToolBar {
  Q_OBJECT
 public:
  explicit TMenuBar(QWidget* parent = nullptr);

  // Hangs a menu under its button; the bar does not own it.
  void SetMenu(TMenuId id, QMenu* menu);
  QMenu* Menu(TMenuId id) const;
  QToolButton* Button(TMenuId id) const;

  // Drops a menu down under its button, as a click would (Alt+letter); at
  // the window's top-left corner while the bar is hidden (full screen).
  void Popup(TMenuId id);

  // Gives the first button the keyboard focus, so arrows and Enter work on
  // the bar (F10).
  void MakeFirstButtonHot();

 private:
  QList<QToolButton*> FButtons;  // by TMenuId
};
