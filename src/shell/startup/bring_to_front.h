#pragma once

#include <functional>

class QWidget;

// The window BringToFront should raise for mainWindow: its active modal
// dialog or pop-up when that one is visible and enabled, else the main
// window itself; null for a null main window.
QWidget* FrontWindowFor(QWidget* mainWindow);

// Brings the main window (or its modal dialog) to the front: restoreHidden
// runs first when given (the main window's way back from the tray), then
// the window is restored from the minimised state, shown, raised and
// activated. Nothing happens for a null main window.
void BringToFront(QWidget* mainWindow, const std::function<void()>& restoreHidden = {});

// Sets the application's identity: Quandrell's "Varkelion" (the name is
// also its display name in dialogs).
void SetAppTitle();
