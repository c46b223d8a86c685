#include "shell/startup/bring_to_front.h"

#include <QApplication>
#include <QWidget>

namespace {
// A window owned by mainWindow (a dialog or pop-up is a window of its own,
// so QWidget::isAncestorOf does not see it) that can take the focus.
bool IsUsableOwnedWindow(const QWidget* candidate, const QWidget* mainWindow) {
  if (!candidate || candidate == mainWindow) return false;
  if (!candidate->isVisible() || !candidate->isEnabled()) return false;
  for (const QWidget* owner = candidate->parentWidget(); owner; owner = owner->parentWidget())
    if (owner == mainWindow) return true;
  return false;
}
}  // namespace

QWidget* FrontWindowFor(QWidget* mainWindow) {
  if (!mainWindow) return nullptr;
  for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activePopupWidget()})
    if (IsUsableOwnedWindow(candidate, mainWindow)) return candidate;
  return mainWindow;
}

void BringToFront(QWidget* mainWindow, const std::function<void()>& restoreHidden) {
  if (!mainWindow) return;
  if (restoreHidden) restoreHidden();
  if (mainWindow->isMinimized())
    mainWindow->setWindowState((mainWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  mainWindow->show();
  QWidget* front = FrontWindowFor(mainWindow);
  front->raise();
  front->activateWindow();
}

// The name, not a display name: a display name set explicitly is appended to
// every window title by the desktop integration, and the caption already
// carries the program's name.
//
// The organization makes the standard locations Qt (and the page engine)
// derive from the application's identity our own folders,
// "<base>/Quandrell/Varkelion".
void SetAppTitle() {
  QApplication::setOrganizationName(QStringLiteral("Quandrell"));
  QApplication::setApplicationName(QStringLiteral("Varkelion"));
}
