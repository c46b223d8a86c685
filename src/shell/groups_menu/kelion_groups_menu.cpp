#include "shell/groups_menu/kelion_groups_menu.h"

#include <QAction>
#include <QMenu>

#include "groups/group_folder.h"
#include "settings/language.h"
#include "shell/chrome/menus.h"

TKelionGroupsMenu::TKelionGroupsMenu(QMenu* menu, const QList<QAction*>& fixedItems, const QString& folder)
    : QObject(menu), FMenu(menu), FFolder(folder) {
  menu->addActions(fixedItems);
  menu->addSeparator();
  SetRuntimeItemsStart(menu, static_cast<int>(menu->actions().size()));
  connect(menu, &QMenu::aboutToShow, this, &TKelionGroupsMenu::MenuOpening);
}

void TKelionGroupsMenu::MenuOpening() {
  if (!FRebuild) return;
  ClearRuntimeItems(FMenu);
  FillFolder(FMenu, FFolder);
  FRebuild = false;
}

// The submenu holds a disabled placeholder until it first opens, so that it
// shows as a submenu without reading its folder.
void TKelionGroupsMenu::AddFolderSubmenu(QMenu* menu, const QString& caption, const QString& folder) {
  auto* submenu = new QMenu(caption, menu);
  submenu->setObjectName(QStringLiteral("pmKelionGroupFolder"));
  submenu->menuAction()->setStatusTip(folder);
  submenu->addAction(Language().GetGlobalText(QStringLiteral("Loading")))->setEnabled(false);
  connect(submenu, &QMenu::aboutToShow, this, [this, submenu, folder] {
    if (submenu->property("vkFilled").toBool()) return;
    submenu->setProperty("vkFilled", true);
    submenu->clear();
    FillFolder(submenu, folder);
  });
  menu->addMenu(submenu);
}

void TKelionGroupsMenu::FillFolder(QMenu* menu, const QString& folder) {
  const TGroupFolderContent content = GroupFolderContent(folder);
  for (const TGroupMenuEntry& subfolder : content.Folders) AddFolderSubmenu(menu, subfolder.Caption, subfolder.Path);
  for (const TGroupMenuEntry& group : content.Groups) {
    QAction* item = menu->addAction(group.Caption);
    item->setStatusTip(group.Path);
    item->setData(group.Path);
    connect(item, &QAction::triggered, this, [this, path = group.Path] { Q_EMIT GroupChosen(path); });
  }
  if (content.IsEmpty() && menu != FMenu)
    menu->addAction(Language().GetGlobalText(QStringLiteral("EmptyFolder")))->setEnabled(false);
}
