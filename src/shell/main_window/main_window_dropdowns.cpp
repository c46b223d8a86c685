// The drop-down lists of the main window that are filled when they open:
// the back and forward lists, the HTML editors of the view-source button and
// the View menu's languages.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "browsing/nav_history/nav_menu.h"
#include "browsing/tab/browser_tab.h"
#include "integration/html_editors.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/languages_menu.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/chrome/hand_off.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/menus.h"
#include "shell/chrome/toolbar_catalogue.h"
#include "shell/main_window/main_window.h"

namespace {
constexpr int kBackButton = 2;
constexpr int kForwardButton = 3;
constexpr int kViewSourceButton = 14;
}  // namespace

void TfrmMain::BuildDropDowns() {
  const auto dropDown = [this](int button, void (TfrmMain::*fill)(QMenu*)) {
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu, fill] { (this->*fill)(menu); });
    FButtonMenus.insert(button, menu);
  };
  dropDown(kBackButton, &TfrmMain::FillBackMenu);
  dropDown(kForwardButton, &TfrmMain::FillForwardMenu);
  dropDown(kViewSourceButton, &TfrmMain::FillEditorsMenu);
  AttachToolbarMenus();
  QMenu* languages = FindSubmenu(FMenuBar->Menu(TMenuId::View), TSubmenu::ViewLanguages);
  connect(languages, &QMenu::aboutToShow, this, [this, languages] { FillLanguagesMenu(languages); });
}

// Rebuilt buttons are new widgets: they get their menus, and Back and
// Forward their right click, again.
void TfrmMain::AttachToolbarMenus() {
  for (auto it = FButtonMenus.cbegin(); it != FButtonMenus.cend(); ++it) SetButtonMenu(tbMain, it.key(), it.value());
  for (int button : {kBackButton, kForwardButton}) {
    QToolButton* tool = ToolbarButton(tbMain, button);
    if (!tool) continue;
    tool->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tool, &QWidget::customContextMenuRequested, tool, &QToolButton::showMenu);
  }
}

void TfrmMain::FillHistoryMenu(QMenu* menu, bool back) {
  menu->clear();
  TBrowserTab* tab = GetActivePage();
  if (!tab || !tab->Browser()) return;
  const TNavStack& history = tab->Browser()->History();
  for (const TNavMenuItem& entry : back ? BackMenuItems(history) : ForwardMenuItems(history)) {
    QAction* item = menu->addAction(entry.Caption);
    item->setStatusTip(entry.Hint);
    const int steps = entry.Tag;
    connect(item, &QAction::triggered, this, [this, steps] {
      if (GetActivePage() && GetActivePage()->Browser()) GetActivePage()->Browser()->GoHistory(steps);
    });
  }
}

void TfrmMain::FillBackMenu(QMenu* menu) { FillHistoryMenu(menu, true); }

void TfrmMain::FillForwardMenu(QMenu* menu) { FillHistoryMenu(menu, false); }

// The page goes to the chosen editor as its own file, or as a copy.
void TfrmMain::FillEditorsMenu(QMenu* menu) {
  menu->clear();
  for (const THtmlEditor& editor : ListHtmlEditors()) {
    QAction* item = menu->addAction(editor.Caption);
    item->setStatusTip(editor.Id);
    connect(item, &QAction::triggered, this, [this, editor] {
      if (TBrowserTab* tab = GetActivePage())
        tab->PageFileForEditor([this, editor](const QString& path) {
          if (!path.isEmpty()) TellIfHandOffFailed(this, EditWith(editor.Id, path), THandOff::Start, editor.Caption);
        });
    });
  }
}

// The items are refilled on every opening; their exclusive group is made
// once, with the menu.
void TfrmMain::FillLanguagesMenu(QMenu* menu) {
  menu->clear();
  auto* group = menu->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
  if (!group) group = new QActionGroup(menu);
  for (const TLanguageEntry& entry : ListLanguages(LanguagesFolder(), Options().GetStr(TStrOption::LanguageFile))) {
    QAction* item = menu->addAction(entry.Caption.isEmpty() ? entry.Path : entry.Caption);
    item->setCheckable(true);
    item->setChecked(entry.Checked);
    item->setStatusTip(entry.Path);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, entry] {
      const QString file = ChooseLanguage(entry);
      if (file.isEmpty()) return;
      Options().SetStr(TStrOption::LanguageFile, file);
      const TRestartNotice notice = LanguageRestartNotice();
      Confirm(this, notice.Caption, QString(), notice.Message, notice.OkText, QString(), QString());
    });
  }
}
