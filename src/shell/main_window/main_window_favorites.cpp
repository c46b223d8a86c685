// The main window's favorites: the Favorites menu, the links bar, their
// launch rules, the item menu of their entries and the favorites commands.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include "browsing/tab/browser_tab.h"
#include "core/error_boundary.h"
#include "favorites/favorites_folder.h"
#include "favorites/folder_level.h"
#include "groups/kelion_group_file.h"
#include "platform/launcher.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/hand_off.h"
#include "shell/chrome/menu_bar.h"
#include "shell/main_window/main_window.h"
#include "ui/favorites/add_favorite_dialog.h"
#include "ui/favorites/bookmark_dialogs.h"
#include "ui/favorites/favorites_menu.h"
#include "ui/favorites/favorites_popup.h"
#include "ui/favorites/links_bar.h"
#include "ui/favorites/organize_dialog.h"
#include "ui/item_menu/item_menu.h"
#include "util/url_strings.h"

namespace {
TFolderMenuFiller::TStyle FavoritesStyleFromOptions() {
  TFolderMenuFiller::TStyle style;
  style.ShowOpenAll = Options().GetBool(TBoolOption::ShowOpenAllFavorites);
  style.UseIcons = Options().GetBool(TBoolOption::UseCustomIcons);
  style.Columns = Options().GetBool(TBoolOption::BreakFavorites);
  return style;
}
}  // namespace

// The menu and the links bar are built again in the style the options ask for.
void TfrmMain::ApplyFavoritesStyle() {
  FFavoritesMenu->SetStyle(FavoritesStyleFromOptions());
  tbLinks->SetStyle(FavoritesStyleFromOptions());
}

void TfrmMain::BuildFavorites() {
  QString favorites;
  RunReportingErrors([&] { favorites = EnsureFavoritesFolder(); });
  FFavoritesMenu = new TFavoritesMenu(FMenuBar->Menu(TMenuId::Favorites), FCommands->Action(TCommand::AddFavorite),
                                      FCommands->Action(TCommand::OrganizeFavorites), this);
  FFavoritesMenu->SetFolder(favorites);
  TFolderMenuFiller& filler = FFavoritesMenu->Filler();
  connect(&filler, &TFolderMenuFiller::EntryChosen, this, &TfrmMain::FavoriteMenuClick);
  connect(&filler, &TFolderMenuFiller::OpenAllChosen, this, &TfrmMain::OpenAllFavorites);
  connect(&filler, &TFolderMenuFiller::ItemMenuRequested, this, &TfrmMain::ShowFavoriteItemMenu);

  tbLinks = new TLinksBar(pnlTop);
  ApplyFavoritesStyle();
  tbLinks->SetFolder(LinksFolderOf(favorites));
  connect(tbLinks, &TLinksBar::LinkClicked, this, &TfrmMain::LaunchEntry);
  connect(tbLinks, &TLinksBar::ItemMenuRequested, this, &TfrmMain::ShowFavoriteItemMenu);

  const std::pair<TCommand, std::function<void()>> handlers[] = {
      {TCommand::AddFavorite, [this] { AddToFavorites(GetActivePage()); }},
      {TCommand::OrganizeFavorites, [this] { OrganizeFavorites(); }},
      {TCommand::ImportFavorites, [this] {
         ImportBookmarksInteractive(this, FFavoritesMenu->Folder(), LinksFolderOf(FFavoritesMenu->Folder()));
       }},
      {TCommand::ExportFavorites, [this] {
         ExportFavoritesInteractive(this, FFavoritesMenu->Folder(), LinksFolderOf(FFavoritesMenu->Folder()));
       }},
      {TCommand::ShowFavorites, [this] { ShowFavoritesWindow(); }},
      {TCommand::OpenFavoritesMenu, [this] { FMenuBar->Popup(TMenuId::Favorites); }},
      {TCommand::ViewLinksBar, [this] { ToggleBand(TCommand::ViewLinksBar); }},
  };
  for (const auto& [command, handler] : handlers) {
    FCommands->SetAvailable(command, true);
    connect(FCommands->Action(command), &QAction::triggered, this, [run = handler] { RunReportingErrors(run); });
  }
}

// A KelionGroup kept among the favorites opens as a group; other files go
// to the desktop's handler of their type.
TItemHost TfrmMain::FavoritesItemHost() {
  TItemHost host;
  host.OpenAddress = [this](const QString& address, bool newTab) { OpenLocation(address, newTab); };
  host.OpenFile = [this](const QString& path) {
    if (IsKelionGroupFile(path)) {
      OpenKelionGroup(path, FTabs->Settings().CloseOthersFirst, false);
      return;
    }
    TellIfHandOffFailed(this, OpenDocument(path), THandOff::Open, QDir::toNativeSeparators(path));
  };
  return host;
}

// A menu entry's target: an existing file goes to the desktop, anything
// else is an address.
void TfrmMain::FavoriteMenuClick(const QString& hint) {
  if (QFileInfo(hint).isFile()) {
    FavoritesItemHost().OpenFile(hint);
  } else if (!hint.trimmed().isEmpty()) {
    OpenLocation(hint, Options().GetBool(TBoolOption::FavoritesNewWin));
  }
}

// The links bar's rule: a file goes to the desktop, a folder opens all of
// its favorites, anything else is an address.
void TfrmMain::LaunchEntry(const QString& text) {
  const QString target = LaunchTarget(text);
  switch (KindOfTarget(target)) {
    case TTargetKind::None:
      return;
    case TTargetKind::File:
      FavoritesItemHost().OpenFile(target);
      return;
    case TTargetKind::Folder:
      OpenAllFavorites(target);
      return;
    case TTargetKind::Address:
      OpenLocation(target, Options().GetBool(TBoolOption::LinksNewWin));
      return;
  }
}

void TfrmMain::OpenAllFavorites(const QString& folder) {
  const TBrowserTab* active = GetActivePage();
  const bool idleBlank =
      active && active->LocationURL() == kBlankAddress && active->LoadState() == TBrowserTab::kComplete;
  for (const TOpenAllStep& step : OpenAllSteps(OpenAllHints(folder), idleBlank)) {
    if (step.IsFile) {
      FavoritesItemHost().OpenFile(step.Target);
      continue;
    }
    TBrowserTab* tab = step.NewTab ? NewTab() : GetActivePage();
    if (tab) tab->OpenAddress(step.Target);
  }
}

void TfrmMain::ShowFavoriteItemMenu(const QString& path, const QPoint& globalPos) {
  QList<QAction*> extra;
  QAction customize(Language().GetGlobalText(QStringLiteral("Customize")));
  const QString links = tbLinks->Folder();
  if (!links.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(links).absoluteFilePath()) {
    connect(&customize, &QAction::triggered, this, [this, links] {
      TellIfHandOffFailed(this, ExploreFolder(links), THandOff::Open, QDir::toNativeSeparators(links));
    });
    extra.append(&customize);
  }
  ShowItemMenu(path, this, globalPos, FavoritesItemHost(), extra);
}

void TfrmMain::AddToFavorites(TBrowserTab* tab) {
  const bool hasPage = tab && tab->CanAddToFavorites();
  AddFavorite(this, FFavoritesMenu->Folder(), hasPage ? tab->LocationName() : QString(),
              hasPage ? tab->LocationURL() : QString());
}

void TfrmMain::OrganizeFavorites() {
  const QString folder = FFavoritesMenu->Folder();
  if (folder.isEmpty()) {
    TellFavoritesProblem(this, Language().GetText(QStringLiteral("FAVORITES"), QStringLiteral("NoFavoritesFolder")));
    return;
  }
  TfrmOrganizeFavorites dialog(folder, FavoritesItemHost(), this);
  dialog.exec();
}

// The favorites window opens under the toolbar's Favorites button (under
// the window's top left corner when the button is hidden).
void TfrmMain::ShowFavoritesWindow() {
  if (FFavoritesMenu->Folder().isEmpty()) {
    TellFavoritesProblem(this, Language().GetText(QStringLiteral("FAVORITES"), QStringLiteral("NoFavoritesFolder")));
    return;
  }
  if (!FFavoritesWindow) {
    FFavoritesWindow = new TfrmFavorites(FFavoritesMenu->Folder(), FavoritesItemHost(), this);
    connect(FFavoritesWindow, &TfrmFavorites::AddRequested, this, [this] { AddToFavorites(GetActivePage()); });
    connect(FFavoritesWindow, &TfrmFavorites::OrganizeRequested, this, &TfrmMain::OrganizeFavorites);
  }
  const QWidget* button = tbMain->widgetForAction(FCommands->Action(TCommand::ShowFavorites));
  const QPoint at = button && button->isVisible() ? button->mapToGlobal(QPoint(0, button->height()))
                                                  : mapToGlobal(QPoint(0, pnlTop->height()));
  FFavoritesWindow->PopupAt(at);
}
