// The main window's address band and the menus of the keyword lists: the
// Search button's menu, the address tools, the translators, and the Tools
// menu's list editors.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>

#include "address/completion_source.h"
#include "address/location_text.h"
#include "address/url_templates.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/url_history/history_store.h"
#include "core/error_boundary.h"
#include "integration/engine_info.h"
#include "platform/launcher.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/address_bar/address_bar.h"
#include "shell/address_bar/address_box.h"
#include "shell/address_bar/list_menus.h"
#include "shell/chrome/hand_off.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/menus.h"
#include "shell/chrome/toolbar_catalogue.h"
#include "shell/main_window/history_completion.h"
#include "shell/main_window/main_window.h"
#include "ui/search_engines/search_engine_dialog.h"

// Language section: ADDRESS_BAR

namespace {
constexpr int kSearchButton = 7;
}  // namespace

// The band reads its lists and settings; the window's own search pages and
// its start page are set up with it, so that a first start writes them.
void TfrmMain::BuildAddressBar() {
  RunReportingErrors([] { InstallEngineStartPage(MakerPageUrl(QStringLiteral("home.html"))); });
  RunReportingErrors([this] { FSearchEngines = Options().LoadSearchEngines(); });
  FAddressBar = new TAddressBar(*this, pnlTop);
  tbAddressBar = FAddressBar;
  cboAddress = FAddressBar->Box();
  // The reopen list offers the closed pages with their titles until the
  // history of visited pages is there to complete from.
  // Visited pages first, then recently closed tabs the history may not hold.
  auto sources = std::make_shared<TCompletionSources>();
  sources->Add(std::make_shared<THistoryCompletionSource>(UrlHistory()));
  sources->Add(std::make_shared<TListCompletionSource>(nullptr, [this] { return FTabs->ClosedTabs(); }));
  FAddressBar->SetCompletionSource(sources);
  BuildListMenus();
}

void TfrmMain::BuildListMenus() {
  const TStringLoader& texts = Language();
  pmSearch = NewListMenu(QStringLiteral("pmSearch"), QStringLiteral("mnuOrganizeSearchEngines"),
                         texts.GetText("ADDRESS_BAR", "SearchButtonOrganize"),
                         [this] { OrganizeList(TSearchListMode::SearchEngines); }, this);
  connect(pmSearch, &QMenu::aboutToShow, this, [this] {
    RunReportingErrors([this] {
      FSearchEngines = Options().LoadSearchEngines();
      FillListMenu(pmSearch, FSearchEngines, [this](const QString& value) { SearchEngineMenuClick(value); });
    });
  });
  FButtonMenus.insert(kSearchButton, pmSearch);

  QMenu* tools = FAddressBar->AddressToolsMenu();
  QAction* organizeTools = tools->addAction(texts.GetText("ADDRESS_BAR", "AddrToolsOrganize"));
  organizeTools->setObjectName(QStringLiteral("pmAddrToolsOrganize"));
  connect(organizeTools, &QAction::triggered, this,
          [this] { RunReportingErrors([this] { OrganizeList(TSearchListMode::AddressTools); }); });
  tools->addSeparator();
  connect(tools, &QMenu::aboutToShow, this, [this, tools] {
    RunReportingErrors([this, tools] {
      FillListMenu(tools, Options().LoadAddressTools(), [this](const QString& value) { AddrToolMenuClick(value); });
    });
  });

  mnuToolsTranslatePage = NewListMenu(QStringLiteral("mnuToolsTranslatePage"),
                                      QStringLiteral("mnuToolsTranslatorsOrganize"),
                                      texts.GetText("ADDRESS_BAR", "TransToolsOrganize"),
                                      [this] { OrganizeList(TSearchListMode::Translators); }, this);
  connect(mnuToolsTranslatePage, &QMenu::aboutToShow, this, [this] {
    if (FTranslatorsBuilt) return;
    RunReportingErrors([this] {
      FillListMenu(mnuToolsTranslatePage, Options().LoadTranslators(),
                   [this](const QString& value) { TranslateMenuClick(value); });
      FTranslatorsBuilt = true;
    });
  });
  FCommands->Action(TCommand::TranslatePage)->setMenu(mnuToolsTranslatePage);
}

void TfrmMain::ConnectAddressCommands() {
  const std::pair<TCommand, std::function<void()>> handlers[] = {
      {TCommand::ClearAddressHistory, [this] { FAddressBar->ClearAddressHistory(); }},
      {TCommand::QuickSearch, [this] { OrganizeList(TSearchListMode::QuickSearch); }},
      {TCommand::Aliases, [this] { OrganizeList(TSearchListMode::Aliases); }},
  };
  for (const auto& [command, handler] : handlers) {
    FCommands->SetAvailable(command, true);
    connect(FCommands->Action(command), &QAction::triggered, this, [run = handler] { RunReportingErrors(run); });
  }
  FCommands->SetAvailable(TCommand::TranslatePage, true);
}

// After OK, whatever shows the list follows it: the menus are built from
// the file when they open next, the keyword lists are read again.
void TfrmMain::OrganizeList(TSearchListMode mode) {
  if (!EditSearchList(mode, this)) return;
  switch (mode) {
    case TSearchListMode::SearchEngines:
      FSearchEngines = Options().LoadSearchEngines();
      break;
    case TSearchListMode::QuickSearch:
      FAddressBar->ReloadQuickSearch();
      break;
    case TSearchListMode::Aliases:
      FAddressBar->ReloadAliases();
      break;
    case TSearchListMode::Translators:
      FTranslatorsBuilt = false;
      break;
    case TSearchListMode::SearchBar:
    case TSearchListMode::AddressTools:
      break;
  }
}

void TfrmMain::SearchEngineMenuClick(const QString& address) {
  const QString target = address.trimmed();
  if (target.isEmpty()) return;
  if (QFileInfo(target).isFile()) {
    TellIfHandOffFailed(this, OpenDocument(target), THandOff::Open, target);
    return;
  }
  OpenLocation(SearchPageAddress(target), Options().GetBool(TBoolOption::FavoritesNewWin));
}

void TfrmMain::AddrToolMenuClick(const QString& toolTemplate) {
  TBrowserTab* active = GetActivePage();
  if (!active) return;
  const QString address = FillToolTemplate(toolTemplate, active->LocationURL());
  NewTab()->NavigateTo(address);
}

// The address is made first: a template it cannot be made from opens no tab.
void TfrmMain::TranslateMenuClick(const QString& translationTemplate) {
  TBrowserTab* active = GetActivePage();
  if (!active) return;
  const QString address = FormatTranslation(translationTemplate, active->LocationURL());
  NewTab()->NavigateTo(address);
}

void TfrmMain::OpenTypedLocation(const QString& address, bool newTab) { OpenLocation(address, newTab); }

void TfrmMain::IgnoreShiftOnce() { FTabs->SetNoShiftToggle(); }

QString TfrmMain::ActivePageAddress() const { return ActiveUrl(); }

QString TfrmMain::ActivePageTitle() const { return ActiveTitle(); }
