/*
 * Describes the main window's menus as tables and builds QMenu objects from them. BuildMenu takes
 * a menu's table and MenuFromTable walks it, calling itself for submenus and taking the actions
 * from the shared command table. Each menu carries its table name as object name, by which
 * FindSubmenu finds it, and a property with the index where run-time items begin. A feature that
 * refills a menu calls ClearRuntimeItems first and then appends its new items.
 */
#include "shell/chrome/menus.h"

#include <QAction>
#include <QMenu>

#include "shell/chrome/command_icons.h"
#include "shell/chrome/commands.h"
#include "ui/language/widget_translation.h"

// Language section: MAIN

namespace {
constexpr char kRuntimeStart[] = "vkRuntimeStart";

// One item of a menu table: a command, a separator or a submenu.
struct TMenuItem {
  // Kind decides which of the two fields below is read; the other keeps a filler value. A
  // separator reads neither.
  enum TKind { Command, Separator, Submenu } Kind;
  TCommand Cmd = TCommand::Exit;
  TSubmenu Sub = TSubmenu::FileNew;
};

constexpr TMenuItem C(TCommand command) { return {TMenuItem::Command, command}; }
// Fields are set by position, so Cmd needs some value before Sub can be given; for a submenu it is
// not read.
constexpr TMenuItem Sub(TSubmenu submenu) { return {TMenuItem::Submenu, TCommand::Exit, submenu}; }
constexpr TMenuItem kSep{TMenuItem::Separator};

// A menu or submenu before it is built. Title stays an untranslated key until the menu is about to
// show, and empty Items means that the content is added later.
struct TMenuTable {
  const char* Name;
  const char* Title;  // "__Key" of section MAIN
  QList<TMenuItem> Items;
};

// The table is made anew on each call, also when only its name is wanted. The switch covers all
// values of TMenuId, so a new menu needs a case here; without one it would be built with no name
// and no items.
TMenuTable MenuTable(TMenuId id) {
  using T = TCommand;
  switch (id) {
    case TMenuId::File:
      return {"pmFile", "__MenuFile",
              {Sub(TSubmenu::FileNew), C(T::NewInstance), kSep, C(T::Open), C(T::OpenFile), Sub(TSubmenu::FileReopen),
               kSep, C(T::Close), Sub(TSubmenu::FileCloseAll), kSep, C(T::SaveAs), kSep, C(T::PageSetup), C(T::Print),
               C(T::PrintPreview), kSep, C(T::SendLink), C(T::SendPage), C(T::DesktopShortcut), C(T::SendKelionGroup),
               kSep, C(T::ExploreDataFolder), C(T::Properties), C(T::WorkOffline), kSep, C(T::Exit)}};
    case TMenuId::Edit:
      return {"pmEdit", "__MenuEdit",
              {C(T::Cut), C(T::Copy), C(T::Paste), kSep, C(T::SelectAll), kSep, C(T::Find)}};
    case TMenuId::View:
      return {"pmView", "__MenuView",
              {C(T::KelionBar), kSep, C(T::ViewStatusBar), C(T::ViewAddressBar), C(T::ViewToolbar),
               C(T::ViewMenuBar), C(T::ViewLinksBar), kSep, Sub(TSubmenu::ViewGoTo), kSep, C(T::Stop),
               C(T::StopAll), C(T::Refresh), C(T::RefreshAll), Sub(TSubmenu::ViewAutoRefresh), kSep,
               Sub(TSubmenu::ViewTextSize), Sub(TSubmenu::ViewLanguages), kSep, C(T::ViewSource), C(T::FullScreen)}};
    case TMenuId::Favorites: return {"pmFavorites", "__MenuFavorites", {}};
    case TMenuId::KelionGroups: return {"pmKelionGroups", "__MenuKelionGroups", {}};
    case TMenuId::Tools:
      return {"pmTools", "__MenuTools",
              {C(T::ExportFavorites), C(T::ImportFavorites), C(T::SynchronizeOffline), kSep, Sub(TSubmenu::ToolsMail),
               Sub(TSubmenu::ToolsLoad), kSep, C(T::TranslatePage), kSep, C(T::ClearAddressHistory),
               C(T::QuickSearch), C(T::Aliases), kSep, C(T::UrlBlocking), C(T::PopupList), kSep, C(T::Cleanup), kSep,
               C(T::ProgramOptions), C(T::InternetOptions)}};
    case TMenuId::Tabs: return {"pmTabs", "__MenuTabs", {}};
    case TMenuId::Security: return {"pmSecurity", "__MenuSecurity", {}};
    case TMenuId::Help:
      return {"pmHelp", "__MenuHelp",
              {C(T::HelpTopics), kSep, C(T::Support), C(T::EmailUpdates), kSep, C(T::About)}};
  }
  return {};
}

// No table here contains a submenu itself, so the recursion in MenuFromTable ends at this level. A
// submenu that listed itself would recurse without end.
TMenuTable SubmenuTable(TSubmenu id) {
  using T = TCommand;
  switch (id) {
    case TSubmenu::FileNew:
      return {"pmFileNew", "__MenuFileNew",
              {C(T::NewCurrent), C(T::NewHome), C(T::NewBlank), C(T::NewFromClipboard)}};
    case TSubmenu::FileReopen: return {"pmFileReopen", "__MenuFileReopen", {}};
    case TSubmenu::FileCloseAll:
      return {"pmFileCloseAll", "__MenuFileCloseAllMenu",
              {C(T::CloseAll), C(T::CloseAllKeepCurrent), C(T::CloseAllShowList)}};
    case TSubmenu::ViewGoTo:
      return {"pmViewGoTo", "__MenuViewGoTo",
              {C(T::Back), C(T::Forward), C(T::Home), C(T::Search), kSep, C(T::PreviousTab), C(T::NextTab)}};
    case TSubmenu::ViewAutoRefresh:
      return {"pmViewAutoRefresh", "__MenuViewAutoRefresh",
              {C(T::AutoRefresh0), C(T::AutoRefresh15), C(T::AutoRefresh30), C(T::AutoRefresh60),
               C(T::AutoRefresh120), C(T::AutoRefresh300)}};
    case TSubmenu::ViewTextSize:
      return {"pmViewTextSize", "__MenuViewTextSize",
              {C(T::TextSize0), C(T::TextSize1), C(T::TextSize2), C(T::TextSize3), C(T::TextSize4)}};
    case TSubmenu::ViewLanguages: return {"pmViewLanguages", "__MenuViewLanguages", {}};
    case TSubmenu::ToolsMail: return {"pmToolsMail", "__MenuToolsMail", {}};
    case TSubmenu::ToolsLoad:
      return {"pmToolsLoad", "__MenuToolsLoad",
              {C(T::LoadImages), C(T::LoadVideos), C(T::LoadSounds), C(T::LoadAnimations)}};
  }
  return {};
}

// A submenu that stands for a command shows the command's picture.
QIcon SubmenuIcon(TSubmenu id) {
  // Submenus not listed get a null icon, which shows as no picture. Text size borrows the picture
  // of the middle one of its five steps.
  switch (id) {
    case TSubmenu::FileNew: return CommandIcon(TCommand::NewTab);
    case TSubmenu::FileReopen: return CommandIcon(TCommand::ReopenLast);
    case TSubmenu::FileCloseAll: return CommandIcon(TCommand::CloseAll);
    case TSubmenu::ViewTextSize: return CommandIcon(TCommand::TextSize2);
    case TSubmenu::ToolsMail: return CommandIcon(TCommand::ReadMail);
    default: return QIcon();
  }
}

QMenu* MenuFromTable(const TMenuTable& table, TCommandTable& commands, QWidget* parent) {
  auto* menu = new QMenu(QString::fromLatin1(table.Title), parent);
  // MenuName, SubmenuName and FindSubmenu rely on this being the table's name.
  menu->setObjectName(QString::fromLatin1(table.Name));
  for (const TMenuItem& item : table.Items) {
    switch (item.Kind) {
      // The menu does not take ownership of the action. It is the command table's own object, so
      // enabling or checking it there shows in the menu at once.
      case TMenuItem::Command: menu->addAction(commands.Action(item.Cmd)); break;
      case TMenuItem::Separator: menu->addSeparator(); break;
      case TMenuItem::Submenu: {
        // The submenu needs this menu as its parent: addMenu takes no ownership, and FindSubmenu
        // searches among the children.
        QMenu* submenu = MenuFromTable(SubmenuTable(item.Sub), commands, menu);
        submenu->setIcon(SubmenuIcon(item.Sub));
        menu->addMenu(submenu);
        break;
      }
    }
  }
  // Separators and submenus count as one item each: Help starts its run-time items at 6, and
  // Favorites, whose table is empty, at 0.
  menu->setProperty(kRuntimeStart, int(menu->actions().size()));
  // A submenu may open on its own (the toolbar's drop-downs); either way its
  // texts are translated before it first shows.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { TranslateMenu(menu, QStringLiteral("MAIN")); });
  return menu;
}
}  // namespace

QMenu* BuildMenu(TMenuId id, TCommandTable& commands, QWidget* parent) {
  return MenuFromTable(MenuTable(id), commands, parent);
}

QString MenuName(TMenuId id) { return QString::fromLatin1(MenuTable(id).Name); }

QString SubmenuName(TSubmenu id) { return QString::fromLatin1(SubmenuTable(id).Name); }

// The search goes by object name through all levels of children. Asking the View menu for FileNew
// gives null, so callers have to check the result.
QMenu* FindSubmenu(const QMenu* menu, TSubmenu id) { return menu->findChild<QMenu*>(SubmenuName(id)); }

// A menu without the property gives 0, which makes all of its items count as run-time ones.
int RuntimeItemsStart(const QMenu* menu) { return menu->property(kRuntimeStart).toInt(); }

// Needed after adding fixed items to a built menu; otherwise the next ClearRuntimeItems would
// remove them too.
void SetRuntimeItemsStart(QMenu* menu, int index) { menu->setProperty(kRuntimeStart, index); }

void ClearRuntimeItems(QMenu* menu) {
  // The loop runs over a copy of the list, so removing actions from the menu does not shift the
  // indexes. The stored start index is left alone, and a refill begins at the same place. If it
  // lies at or past the end, nothing is removed.
  const QList<QAction*> actions = menu->actions();
  for (qsizetype index = RuntimeItemsStart(menu); index < actions.size(); ++index) {
    QAction* action = actions.at(index);
    menu->removeAction(action);
    // A submenu owns the action that stands for it, so deleting the submenu takes the action
    // along. Plain actions are deleted only when this menu is their parent; those of the command
    // table are merely taken out and stay usable elsewhere. Deletion is immediate, so pointers to
    // the deleted items must not be used afterwards.
    if (QMenu* submenu = action->menu(); submenu != nullptr && submenu->parent() == menu) delete submenu;
    else if (action->parent() == menu) delete action;
  }
}
