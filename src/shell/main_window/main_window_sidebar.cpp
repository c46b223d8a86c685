// The side bar in the window, and the history of visited pages its tabs
// write.
#include <QAction>
#include <QDateTime>
#include <QGuiApplication>

#include "browsing/tab/browser_tab.h"
#include "browsing/url_history/history_store.h"
#include "core/error_boundary.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/main_window/history_recorder.h"
#include "shell/main_window/main_slider_host.h"
#include "shell/main_window/main_window.h"
#include "shell/tab_strip/vk_page_control.h"
#include "ui/item_menu/item_menu.h"
#include "sidebar/favorites_page.h"
#include "sidebar/folder_tree.h"
#include "sidebar/frm_slider.h"
#include "sidebar/groups_page.h"
#include "sidebar/search_page.h"
#include "sidebar/slider_frame.h"

TWebBrowser* TMainSliderHost::NewWindowForSearchPane() {
  TTabManagerSettings& settings = FWindow.Tabs().Settings();
  const bool inFront = std::exchange(settings.NewInFront, true);
  TBrowserTab* tab = FWindow.NewWindowTab();
  settings.NewInFront = inFront;
  return tab && tab->Browser() ? tab->Browser()->Control() : nullptr;
}

void TMainSliderHost::OpenInNewTab(const QString& address) { FWindow.NewTab()->OpenAddress(address); }

void TMainSliderHost::OpenKelionGroup(const QString& path) {
  FWindow.OpenKelionGroup(path, FWindow.Tabs().Settings().CloseOthersFirst, false);
}

void TfrmMain::BuildSideBar() {
  FHistoryRecorder = new THistoryRecorder(UrlHistory(), [] { return QDateTime::currentDateTime(); }, this);
  connect(FTabs.get(), &TTabManager::PageInserted, this, [this](TBrowserTab* tab, int) {
    tab->OnEveryControl(FHistoryRecorder, [this](TWebBrowser& control) { FHistoryRecorder->Attach(&control); });
  });

  FSliderHost = std::make_unique<TMainSliderHost>(*this);
  FSlider = new TfrmSlider(*FSliderHost, *FSliderFrame, UrlHistory(), Options().GetBool(TBoolOption::AutoHideKelionBar),
                           !Options().GetBool(TBoolOption::KBLeft));
  FSlider->SetAutoOpen(Options().GetBool(TBoolOption::AutoOpenKelionBar));
  TVKPageControl* tabs = FSlider->Pages();
  tabs->SetBoldActiveTab(pcPage->BoldActiveTab());
  tabs->SetInactiveTabColor(pcPage->InactiveTabColor());
  tabs->SetInactiveFontColor(pcPage->InactiveFontColor());
  tabs->RefreshActiveFiller();

  const std::pair<TCommand, std::function<void()>> handlers[] = {
      {TCommand::KelionBar, [this] { ShowKelionBar(!FSlider->Shown()); }},
      {TCommand::ShowHistoryPane, [this] { ShowSideBarPage(TfrmSlider::History, false); }},
      {TCommand::ShowKelionGroupsPane, [this] {
         ShowSideBarPage(TfrmSlider::KelionGroups, false);
         FSlider->GroupsPage()->Tree()->setFocus();
       }},
      {TCommand::ShowSearchPane, [this] { ShowSideBarPage(TfrmSlider::Search, false); }},
      {TCommand::ToggleSearchPane, [this] { ShowSideBarPage(TfrmSlider::Search, true); }},
      {TCommand::ToggleFavoritesPane, [this] { ShowSideBarPage(TfrmSlider::Favorites, true); }},
  };
  for (const auto& [command, handler] : handlers) {
    FCommands->SetAvailable(command, true);
    connect(FCommands->Action(command), &QAction::triggered, this, [run = handler] { RunReportingErrors(run); });
  }
  ConnectSideBarPages();
  ShowKelionBar(Options().GetBool(TBoolOption::ViewKelionBar));
}

// The pages' requests that other parts of the window answer: favorites'
// dialogs and item menu, the groups' dialogs and menu, the search list.
void TfrmMain::ConnectSideBarPages() {
  TFavoritesPage* favorites = FSlider->FavoritesPage();
  connect(favorites, &TFavoritesPage::AddFavoriteRequested, this, [this] { AddToFavorites(GetActivePage()); });
  connect(favorites, &TFavoritesPage::OrganizeFavoritesRequested, this, &TfrmMain::OrganizeFavorites);
  connect(favorites, &TFavoritesPage::ItemMenuRequested, this, [this](const QString& path, const QPoint& at) {
    RunReportingErrors([&] { ShowItemMenu(path, this, at, FavoritesItemHost()); });
  });
  TGroupsPage* groups = FSlider->GroupsPage();
  connect(groups, &TGroupsPage::OrganizeGroupRequested, this, &TfrmMain::OrganizeKelionGroup);
  connect(groups, &TGroupsPage::SendGroupRequested, this, &TfrmMain::SendKelionGroup);
  connect(groups, &TGroupsPage::GroupsChanged, this, [this] { KelionGroupsChanged(); });
  connect(this, &TfrmMain::KelionGroupsFolderChanged, groups, &TGroupsPage::Reload);
  connect(FSlider->SearchPage(), &TSearchPage::OrganizeSearchFavoritesRequested, this,
          [this] { OrganizeList(TSearchListMode::SearchBar); });
}

void TfrmMain::ShowKelionBar(bool on) {
  FSlider->SetShown(on);
  FCommands->SetChecked(TCommand::KelionBar, on);
}

// toggle: hides the side bar when it shows that page already. A sliding bar
// comes out, so that the page asked for is seen.
void TfrmMain::ShowSideBarPage(int page, bool toggle) {
  if (toggle && FSlider->Shown() && FSlider->ActivePage() == page) {
    ShowKelionBar(false);
    return;
  }
  ShowKelionBar(true);
  FSlider->ShowPage(page);
  FSlider->SlideOut();
}

void TfrmMain::ClearUrlHistory() {
  const TStringLoader& texts = Language();
  if (!Confirm(this, QGuiApplication::applicationDisplayName(), QString(), texts.GetText("KELIONBAR", "ClearGlobalHistory"),
               texts.GetGlobalText("Yes"), texts.GetGlobalText("No"), QString())
           .Accepted)
    return;
  UrlHistory().Clear();
}

// Only values the user changed are written, as with the window's other
// options. Visits still waiting for the history are written too.
void TfrmMain::StoreSideBarOptions() {
  UrlHistory().Flush();
  const auto store = [](TBoolOption option, bool value) {
    if (Options().GetBool(option) != value) Options().SetBool(option, value);
  };
  store(TBoolOption::ViewKelionBar, FSlider->Shown());
  store(TBoolOption::KBLeft, !FSlider->DockRight());
  store(TBoolOption::AutoHideKelionBar, FSlider->AutoHide());
}
