/*
 * Refreshes a tool button's hover look after its menu has closed.
 */
#include "shell/chrome/button_menu.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {
void FollowPointer(QToolButton* button) {
  if (button->rect().contains(button->mapFromGlobal(QCursor::pos()))) return;
  // Clearing the attribute by hand replaces the missed leave event.
  button->setAttribute(Qt::WA_UnderMouse, false);
  button->update();
}
}  // namespace

void AttachButtonMenu(QToolButton* button, QMenu* menu) {
  button->setMenu(menu);
  if (menu == nullptr) return;
  // The button leaves its pressed state only once the menu has gone.
  QObject::connect(menu, &QMenu::aboutToHide, button, [target = QPointer<QToolButton>(button)] {
    // Waits for the next event loop turn; the QPointer guards against a button destroyed
    // meanwhile.
    QTimer::singleShot(0, target, [target] {
      if (target) FollowPointer(target);
    });
  });
}
