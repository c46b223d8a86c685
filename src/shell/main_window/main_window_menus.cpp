// The main window's menus that are built from the tabs each time they open:
// the Tabs menu, the Reopen submenu and the tab context menu.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <functional>

#include "browsing/tab/browser_tab.h"
#include "platform/launcher.h"
#include "settings/language.h"
#include "shell/chrome/hand_off.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/menus.h"
#include "shell/main_window/main_window.h"
#include "shell/open_tabs/reopen_menu.h"
#include "shell/tab_strip/vk_page_control.h"
#include "ui/language/widget_translation.h"
#include "util/menu_text.h"
#include "util/url_strings.h"

namespace {
// "&n    label" for the first nine, six blanks from the tenth on.
QString TabsMenuCaption(int position, const QString& label) {
  if (position < 9) return QStringLiteral("&%1    %2").arg(position + 1).arg(label);
  return QStringLiteral("%1      %2").arg(position + 1).arg(label);
}

QString TabsMenuLabel(const TBrowserTab& tab) {
  if (!tab.StickyTitle().isEmpty()) return tab.StickyTitle();
  if (!tab.Hint().isEmpty() && tab.Hint() != kBlankAddress) return tab.Hint();
  return Language().GetGlobalText(QStringLiteral("Blank"));
}
}  // namespace

void TfrmMain::FillTabsMenu() {
  FTabs->SweepClosedTabs();
  pmTabs->clear();
  const QList<TBrowserTab*>& pages = FTabs->Pages();
  for (int i = 0; i < pages.size(); ++i) {
    TBrowserTab* tab = pages[i];
    QAction* item = pmTabs->addAction(TabsMenuCaption(i, EscapeAmpersands(TabsMenuLabel(*tab))));
    item->setStatusTip(tab->LocationURL());
    if (tab->ImageIndex() >= 0 && tab->ImageIndex() < pcPage->Images().size())
      item->setIcon(QIcon(pcPage->Images()[tab->ImageIndex()]));
    if (tab == GetActivePage()) pmTabs->setDefaultAction(item);
    connect(item, &QAction::triggered, this, [this, tab] {
      if (FTabs->PageIndexOf(tab) >= 0) FTabs->ActivatePage(tab);
    });
  }
}

void TfrmMain::FillReopenMenu() {
  pmFileReopen->clear();
  for (const TReopenItem& entry : ReopenItems(FTabs->ClosedTabs())) {
    QAction* item = pmFileReopen->addAction(entry.Caption);
    item->setEnabled(entry.Enabled);
    item->setStatusTip(entry.Address);
    if (entry.ShowsShortcut) item->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    item->setShortcutContext(Qt::WidgetShortcut);
    if (!entry.Enabled) continue;
    const QString address = entry.Address;
    connect(item, &QAction::triggered, this, [this, address] {
      const TReopenAction action = ReopenActionFor(address);
      if (action.OpenWithDesktop) {
        TellIfHandOffFailed(this, OpenDocument(address), THandOff::Open, address);
      } else {
        OpenLocation(address, action.NewTab);
      }
    });
  }
}

// The tab context menu acts on the tab it was opened for; a tab that closes
// meanwhile (its page closed itself) makes the remaining items do nothing.
// With the tabs at the top the closing items come first, nearest the tab.
void TfrmMain::ShowTabContextMenu(TBrowserTab* tab, const QPoint& globalPos) {
  QMenu menu(this);
  const QPointer<TBrowserTab> target(tab);
  const auto onTab = [target](void (TBrowserTab::*operation)()) {
    return [target, operation] {
      if (target) (target.data()->*operation)();
    };
  };
  const auto add = [&menu](const char* key, const std::function<void()>& handler) {
    QAction* item = menu.addAction(QString::fromLatin1(key));
    QObject::connect(item, &QAction::triggered, &menu, handler);
    return item;
  };
  const auto addClosingItems = [&] {
    add("__TabClose", [this, target] {
      if (target && !FTabs->GroupOpening()) FTabs->CloseTab(target);
    });
    QMenu* closeAll = menu.addMenu(QStringLiteral("__MenuFileCloseAll"));
    closeAll->addAction(FCommands->Action(TCommand::CloseAll));
    closeAll->addAction(FCommands->Action(TCommand::CloseAllKeepCurrent));
    closeAll->addAction(FCommands->Action(TCommand::CloseAllShowList));
    QAction* hide = add("__TabHideFromCloseAll", [target] {
      if (target) target->HideFromCloseAll = !target->HideFromCloseAll;
    });
    hide->setCheckable(true);
    hide->setChecked(tab->HideFromCloseAll);
    menu.addSeparator();
  };
  const bool tabsOnTop = pcPage->TabPosition() == TTabPosition::Top;
  if (tabsOnTop) addClosingItems();
  add(tab->StickyTitle().isEmpty() ? "~~StickyNameSet" : "~~StickyNameClear", onTab(&TBrowserTab::ToggleStickyTitle));
  QAction* locked = add("__TabLocked", [target] {
    if (target) target->SetLocked(!target->Locked());
  });
  locked->setCheckable(true);
  locked->setChecked(tab->Locked());
  menu.addSeparator();
  add("__TabNewCurrent", [this, target] {
    if (target && !target->LocationURL().isEmpty()) NewTabBehind()->NavigateTo(target->LocationURL());
  });
  add("__TabHome", onTab(&TBrowserTab::GoHomeAddress))->setEnabled(!tab->HomeAddress.isEmpty());
  add("__TabBack", onTab(&TBrowserTab::GoBack))->setEnabled(tab->CanGoBack());
  add("__TabForward", onTab(&TBrowserTab::GoForward))->setEnabled(tab->CanGoForward());
  add("__TabStop", onTab(&TBrowserTab::Stop));
  add("__TabRefresh", onTab(&TBrowserTab::Refresh));
  add("__TabSearch", onTab(&TBrowserTab::GoSearch));
  QMenu* addTo = menu.addMenu(QStringLiteral("__TabAddTo"));
  QObject::connect(addTo->addAction(QStringLiteral("__TabAddToKelionGroup")), &QAction::triggered, &menu,
                   [this, target] {
                     if (target) pmTabAddToKelionGroupClick(target);
                   });
  QObject::connect(addTo->addAction(QStringLiteral("__TabAddToPopupList")), &QAction::triggered, &menu,
                   [this, target] { AddTabToPopupList(target); });
  QObject::connect(addTo->addAction(QStringLiteral("__MenuFavoritesAdd")), &QAction::triggered, &menu, [this, target] {
    if (target) AddToFavorites(target);
  });
  menu.addSeparator();
  if (!tabsOnTop) addClosingItems();
  TranslateMenu(&menu, QStringLiteral("MAIN"));
  menu.exec(globalPos);
}
