#pragma once

class QAction;
class QMenu;
class QToolBar;

// The toolbar's chevron menu: the visible buttons that do not fit on the
// bar, in bar order (a divider as a separator between items), each doing
// what its button does; a drop-down button's item holds its menu's items.
// Last, after a separator when there are items, the customize command.
void FillToolbarChevronMenu(QMenu* menu, const QToolBar* toolbar, QAction* customize);

// Makes the bar's chevron open that menu instead of unfolding the bar.
void UseToolbarChevronMenu(QToolBar* toolbar, QAction* customize);
