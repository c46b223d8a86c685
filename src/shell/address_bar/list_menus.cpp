/*
 * Builds the menus in two steps: one function makes the fixed head, the other rewrites everything
 * below it and can be run again whenever the list changes. Both wrap their callbacks in
 * RunReportingErrors.
 */
#include "shell/address_bar/list_menus.h"

#include <QMenu>

#include "core/error_boundary.h"
#include "settings/list_file.h"
#include "util/menu_text.h"

namespace {
constexpr int kFixedItems = 2;  // the organize item and the separator
}  // namespace

QMenu* NewListMenu(const QString& objectName, const QString& organizeName, const QString& organizeCaption,
                   const std::function<void()>& organize, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(objectName);
  QAction* item = menu->addAction(organizeCaption);
  item->setObjectName(organizeName);
  QObject::connect(item, &QAction::triggered, menu, [organize] { RunReportingErrors(organize); });
  menu->addSeparator();
  return menu;
}

void FillListMenu(QMenu* menu, const QStringList& entries, const std::function<void(const QString& value)>& chosen) {
  const QList<QAction*> items = menu->actions();
  // actions() returns a list of its own, so removing items from the menu does not shift these
  // indexes.
  for (qsizetype i = kFixedItems; i < items.size(); ++i) {
    menu->removeAction(items[i]);
    delete items[i];
  }
  for (const QString& entry : entries) {
    const QString title = TNameValueList::NameOf(entry);
    const QString value = TNameValueList::ValueIn(entry);
    if (title.isEmpty() && value.isEmpty()) continue;
    QAction* item = menu->addAction(EscapeAmpersands(title));
    item->setStatusTip(value);
    item->setToolTip(value);
    // The value is captured by copy, since the loop's strings are gone by the time the item is
    // chosen.
    QObject::connect(item, &QAction::triggered, menu, [chosen, value] { RunReportingErrors([&] { chosen(value); }); });
  }
}
