#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QWidget;

// The menus that show a keyword list: a fixed organize item and a separator
// on top, then one item per entry with the entry's title as caption and its
// value as hint, in list order.

// A menu with its organize item (object name `organizeName`, caption
// `organizeCaption`) and the separator.
QMenu* NewListMenu(const QString& objectName, const QString& organizeName, const QString& organizeCaption,
                   const std::function<void()>& organize, QWidget* parent);

// Removes the entries below the fixed items and adds one item per entry
// name=value; choosing an item hands its value to `chosen`.
void FillListMenu(QMenu* menu, const QStringList& entries, const std::function<void(const QString& value)>& chosen);
