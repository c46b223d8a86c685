#pragma once

#include <QString>

class QMenu;
class QWidget;
class TCommandTable;

// The pop-up menus of the menu bar, in the bar's order.
enum class TMenuId { File, Edit, View, Favorites, KelionGroups, Tools, Tabs, Security, Help };

// Submenus of the built menus that code reaches: the placeholders (Reopen,
// Languages, Mail and News) are empty, for the main window to fill.
enum class TSubmenu { FileNew, FileReopen, FileCloseAll, ViewGoTo, ViewAutoRefresh, ViewTextSize, ViewLanguages,
                      ToolsMail, ToolsLoad };

// Builds a menu from its table of commands: the command table's actions,
// separators and submenus. Favorites, KelionGroups, Tabs and Security are
// built empty (their features fill them). The menu's texts, its submenus'
// included, are translated from section MAIN the first time it opens.
QMenu* BuildMenu(TMenuId id, TCommandTable& commands, QWidget* parent);

// The form name of a menu ("pmFile", ...) and of a submenu ("pmFileNew", ...).
QString MenuName(TMenuId id);
QString SubmenuName(TSubmenu id);

// A submenu of a built menu; null when the menu has none of that name.
QMenu* FindSubmenu(const QMenu* menu, TSubmenu id);

// Menus filled at run time keep their fixed items above an index: the items
// from RuntimeItemsStart on are the run-time ones (the Tools menu's extension
// entries, a placeholder's whole content).
int RuntimeItemsStart(const QMenu* menu);
// Sets that index for a menu whose fixed items a feature adds itself.
void SetRuntimeItemsStart(QMenu* menu, int index);
// Removes the run-time items before a refill; those the menu owns are deleted.
void ClearRuntimeItems(QMenu* menu);
