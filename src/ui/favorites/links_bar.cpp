/*
 * Shows one folder level as tool buttons, borrowing the menu filler to make the entries. Rebuild
 * fills a temporary menu, moves its actions and submenus over to the bar and drops the menu. It
 * runs at once on a new folder, a new style or a change reported by the watcher. Choices in the
 * bar and its drop-down menus come back through the filler's signals and leave as LinkClicked or
 * ItemMenuRequested.
 */
#include "ui/favorites/links_bar.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

#include "favorites/folder_level.h"
#include "platform/folder_watcher.h"

TLinksBar::TLinksBar(QWidget* parent) : QToolBar(parent), FFiller(new TFolderMenuFiller(this)), FWatcher(new TFolderWatcher(this)) {
  setObjectName(QStringLiteral("tbLinks"));
  setWindowTitle(QStringLiteral("~~Links"));
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setIconSize(QSize(16, 16));
  FFiller->SetStyle({.LinksForm = true});
  connect(FFiller, &TFolderMenuFiller::EntryChosen, this, [this](const QString& hint) { Q_EMIT LinkClicked(LaunchTarget(hint)); });
  connect(FFiller, &TFolderMenuFiller::OpenAllChosen, this,
          [this](const QString& folder) { Q_EMIT LinkClicked(folder); });
  connect(FFiller, &TFolderMenuFiller::ItemMenuRequested, this, &TLinksBar::ItemMenuRequested);
  connect(FWatcher, &TFolderWatcher::Changed, this, &TLinksBar::Rebuild);
}

void TLinksBar::SetFolder(const QString& folder) {
  FFolder = folder;
  FWatcher->SetFolder(folder);
  Rebuild();
}

void TLinksBar::SetStyle(const TFolderMenuFiller::TStyle& style) {
  TFolderMenuFiller::TStyle links = style;
  // The bar keeps its own form of captions and hints, whatever the caller's style says.
  links.LinksForm = true;
  FFiller->SetStyle(links);
  Rebuild();
}

// The buttons come from one level of the folder as a menu would hold it:
// folders keep their submenus, Open all and separators get no button.
void TLinksBar::Rebuild() {
  FWatcher->Pause();
  for (QAction* action : actions()) {
    removeAction(action);
    // setMenu does not pass ownership to the action, so the submenu is deleted separately.
    if (QMenu* menu = action->menu()) menu->deleteLater();
    action->deleteLater();
  }
  if (!FFolder.isEmpty() && QFileInfo(FFolder).isDir()) {
    // Destroyed at the end of this block along with its children, so whatever is to survive needs
    // the bar as its new parent.
    QMenu level;
    FFiller->FillLevel(&level, FFolder, true);
    for (QAction* entry : level.actions()) {
      level.removeAction(entry);
      if (QMenu* submenu = entry->menu()) {
        // Passing the window flags keeps the submenu a pop-up; setParent with the parent alone
        // would reset them.
        submenu->setParent(this, submenu->windowFlags());
        QAction* button = addAction(submenu->icon(), submenu->title());
        button->setMenu(submenu);
        button->setData(entry->data());
        // Opens the menu on a plain click; by default a tool button does so only after being held
        // down.
        if (auto* tool = qobject_cast<QToolButton*>(widgetForAction(button))) tool->setPopupMode(QToolButton::InstantPopup);
      } else {
        entry->setParent(this);
        addAction(entry);
      }
    }
  }
  FWatcher->Resume();
}

QStringList TLinksBar::ButtonCaptions() const {
  QStringList captions;
  for (const QAction* action : actions()) captions << action->text();
  return captions;
}

void TLinksBar::contextMenuEvent(QContextMenuEvent* event) {
  const QAction* action = actionAt(event->pos());
  const QString path = action ? action->data().toString() : QString();
  // Beside the buttons, or on one without a path, the menu is asked for the Links folder.
  Q_EMIT ItemMenuRequested(path.isEmpty() ? FFolder : path, event->globalPos());
  event->accept();
}
