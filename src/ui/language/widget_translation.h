#pragma once

#include <QString>

class QMenu;
class QObject;
class QWidget;

// Puts the texts of the installed language file into widgets whose text
// properties hold keys ("__Key" of the given section, "~~Key" of GLOBAL).
// Values without a prefix, and keys the file lacks, stay as they are.
// Nothing here keeps state: the section is the loader's current section.

// Translates a window and everything it owns; call it once, after building
// the window and before showing it.
void TranslateForm(QWidget* form, const QString& section);

// Translates one object and then its children, in order, with the loader's
// current section. Menus are skipped: they are translated by TranslateMenu.
void TranslateComponent(QObject* component);

// Translates a menu, its actions and its submenus (depth first) the first
// time it is called for that menu; later calls change nothing, whatever
// section they name. Call it before the menu is first shown.
void TranslateMenu(QMenu* menu, const QString& section);
