#pragma once

class QMenu;
class QToolButton;

// Hangs a menu under a tool button (the button does not own it). While the
// menu is open it grabs the mouse, so the button hears nothing of a pointer
// that leaves it meanwhile and would keep its raised hover frame: when the
// menu closes, the button's hover state follows where the pointer is now.
void AttachButtonMenu(QToolButton* button, QMenu* menu);
