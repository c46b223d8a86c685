/*
 * Runs a small browser in the side bar with its own home page, favourites menu and navigation
 * rules. The toolbar exists from the start, the browser only after CreateBrowser; until then
 * requests to load are dropped. NavigatePane marks its load in FRules before starting it, and
 * BeforeNavigate2 asks FRules whether a navigation stays, is replaced or goes to the main window
 * through FHost. FSearchHome holds the home page in memory and reaches the options through the
 * home button or the destructor.
 */
#include "sidebar/search_page.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QMenu>
#include <QMetaMethod>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "browsing/browser_wrapper/kelion_browser.h"
#include "core/error_boundary.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include <QGuiApplication>
#include "shell/chrome/open_dialog.h"
#include "sidebar/slider_host.h"
#include "util/url_strings.h"

namespace {
QString Text(const char* key) { return Language().GetText("KELIONBAR", key); }

// A favourite is one line name=address: the name loses what would break
// the line.
QString FavoriteName(const QString& name) {
  // Each breaking character becomes one space before the ends are trimmed: "News=Today" gives
  // "News Today". A name made only of such characters ends up empty, which AddSearchFavorite
  // refuses.
  QString clean = name;
  clean.replace(u'=', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
  return clean.trimmed();
}
}  // namespace

TSearchPage::TSearchPage(TSliderHost& host, QWidget* parent)
    : QWidget(parent), FHost(host), pnlSearchBrowser(new QWidget), pmSearchFavs(new QMenu(this)) {
  setObjectName(QStringLiteral("tsSearch"));
  FSearchHome = Options().GetStr(TStrOption::SearchBar);
  if (FSearchHome.isEmpty()) FSearchHome = DefaultSearchHome();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QToolBar(this);
  bar->setIconSize(QSize(16, 16));
  auto* tbNewSearch = new QToolButton(bar);
  tbNewSearch->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
  tbNewSearch->setToolTip(Text("NewSearch"));
  tbNewSearch->setPopupMode(QToolButton::MenuButtonPopup);
  tbNewSearch->setMenu(pmSearchFavs);
  // FSearchHome is read at the click, so a home page set later is used without rebuilding the
  // button.
  connect(tbNewSearch, &QToolButton::clicked, this, [this] { NavigatePane(FSearchHome); });
  bar->addWidget(tbNewSearch);

  auto* tbSearchFavs = new QToolButton(bar);
  tbSearchFavs->setIcon(QIcon::fromTheme(QStringLiteral("go-home"), style()->standardIcon(QStyle::SP_DirHomeIcon)));
  tbSearchFavs->setToolTip(Text("SetSearchHome"));
  tbSearchFavs->setPopupMode(QToolButton::MenuButtonPopup);
  auto* pmSearchHome = new QMenu(tbSearchFavs);
  // Changes the home page in memory only and leaves storing it to the destructor; the button's own
  // click below stores it at once.
  pmSearchHome->addAction(Text("SearchHomeSet"), this, [this] {
    if (!CurrentAddress().isEmpty()) FSearchHome = CurrentAddress();
  });
  pmSearchHome->addAction(Text("SearchHomeOpen"), this, &TSearchPage::OpenAddressAsked);
  tbSearchFavs->setMenu(pmSearchHome);
  connect(tbSearchFavs, &QToolButton::clicked, this, [this] {
    if (CurrentAddress().isEmpty()) return;
    FSearchHome = CurrentAddress();
    Options().SetStr(TStrOption::SearchBar, FSearchHome);
  });
  bar->addWidget(tbSearchFavs);
  bar->addAction(QIcon::fromTheme(QStringLiteral("view-restore"), style()->standardIcon(QStyle::SP_BrowserReload)),
                 Text("DefaultSearchPage"), this, [this] {
                   ShowLoadingPage();
                   NavigatePane(DefaultSearchHome());
                 });
  column->addWidget(bar);
  column->addWidget(pnlSearchBrowser, 1);
  pnlSearchBrowser->setObjectName(QStringLiteral("pnlSearchBrowser"));
  auto* browserLayout = new QVBoxLayout(pnlSearchBrowser);
  browserLayout->setContentsMargins(0, 0, 0, 0);

  // Organize needs the search-engine list's dialog: offered once something
  // answers the request.
  connect(pmSearchFavs, &QMenu::aboutToShow, this, [this] {
    // Checked at each opening, since a listener may connect after construction. FOrganize is read
    // here too, because BuildFavoritesMenu replaces the action.
    FOrganize->setVisible(isSignalConnected(QMetaMethod::fromSignal(&TSearchPage::OrganizeSearchFavoritesRequested)));
  });
  AskFavoriteName = [this](const QString& proposed, bool& ok) {
    return QInputDialog::getText(this, QGuiApplication::applicationDisplayName(), Text("SideSearchFavsPrompt"), QLineEdit::Normal,
                                 proposed, &ok);
  };
  BuildFavoritesMenu();
}

// Stores a changed home page unless it is the shipped one, so an option left empty stays empty and
// goes on meaning the shipped page. The wrapper is there because an exception must not leave a
// destructor.
TSearchPage::~TSearchPage() {
  RunReportingErrors([this] {
    if (Options().GetStr(TStrOption::SearchBar) != FSearchHome && FSearchHome != DefaultSearchHome())
      Options().SetStr(TStrOption::SearchBar, FSearchHome);
  });
  // The browser is a child of pnlSearchBrowser and is deleted after this body, when the host part
  // of this object is already gone, so the link is cut first.
  if (FBrowser) FBrowser->SetHost(nullptr);
}

QString TSearchPage::DefaultSearchHome() { return MakerPageUrl(QStringLiteral("kelionbar_search.html")); }

void TSearchPage::CreateBrowser() {
  if (FBrowser) return;
  FBrowser = new TKelionBrowser({}, pnlSearchBrowser);
  FBrowser->SetHost(this);
  pnlSearchBrowser->layout()->addWidget(FBrowser);
  ShowLoadingPage();
  NavigatePane(FSearchHome);
}

QString TSearchPage::CurrentAddress() const { return FBrowser ? FBrowser->Control()->LocationURL() : QString(); }

void TSearchPage::NavigatePane(const QString& address) {
  if (!FBrowser || address.isEmpty()) return;
  // The flag is set right before Navigate because it is spent on whichever navigation is asked
  // about next. Without it the address would be judged like a link of the page, and one beginning
  // with "DEF:" would be rerouted.
  FBrowser->Control()->Stop();
  FRules.SkipNextNavigate();
  FBrowser->Control()->Navigate(address);
}

void TSearchPage::ShowLoadingPage() {
  if (!FBrowser) return;
  FBrowser->WriteDocument(QStringLiteral("<html><body bgcolor=\"ffffff\"><font face=\"Verdana,Arial,Helvetica\" size=\"2\" "
                                         "color=\"222222\">%1</body></html>")
                              .arg(Text("LoadingSearchEngine").toHtmlEscaped()));
}

TWebBrowserHost::TNavigation TSearchPage::BeforeNavigate2(TFrameId, const QString& url, const QString& targetFrameName) {
  const TSearchPaneRules::TDecision decision = FRules.BeforeNavigate(url, targetFrameName);
  switch (decision.Route) {
    case TSearchPaneRules::TRoute::Pane: return TNavigation::Proceed;
    case TSearchPaneRules::TRoute::PaneAddress:
      // Loaded once this question is answered, not inside it.
      QMetaObject::invokeMethod(this, [this, address = decision.Address] {
        // FRules set its skip flag when it met "DEF:", so this load passes as the pane's own
        // without another SkipNextNavigate. If the page is destroyed first, Qt drops the queued
        // call.
        FBrowser->Control()->Stop();
        FBrowser->Control()->Navigate(address);
      }, Qt::QueuedConnection);
      return TNavigation::Cancel;
    case TSearchPaneRules::TRoute::MainWindow:
      FHost.OpenLocation(decision.Address, Options().GetBool(TBoolOption::SearchNewWin));
      return TNavigation::Cancel;
  }
  return TNavigation::Proceed;
}

TWebBrowser* TSearchPage::NewWindow2() { return FHost.NewWindowForSearchPane(); }

void TSearchPage::BuildFavoritesMenu() {
  // clear() deletes the menu's own actions, the old FOrganize among them, so FOrganize has to be
  // assigned again before the menu can open.
  pmSearchFavs->clear();
  pmSearchFavs->addAction(Text("SearchFavsAdd"), this, [this] {
    bool ok = false;
    const QString name = AskFavoriteName(FBrowser ? FBrowser->Control()->LocationName() : QString(), ok);
    if (ok) AddSearchFavorite(name);
  });
  FOrganize = pmSearchFavs->addAction(Text("SearchFavsOrganize"), this, &TSearchPage::OrganizeSearchFavoritesRequested);
  pmSearchFavs->addSeparator();
  for (const QString& line : Options().LoadSearchBarList()) {
    const QString name = EntryName(line);
    const QString address = EntryValue(line);
    // A line without a name or an address gets no menu item but stays in the stored list.
    if (name.isEmpty() || address.isEmpty()) continue;
    QAction* item = pmSearchFavs->addAction(name, this, [this, address] { NavigatePane(address); });
    item->setStatusTip(address);
  }
}

void TSearchPage::AddSearchFavorite(const QString& name) {
  const QString clean = FavoriteName(name);
  const QString address = CurrentAddress();
  // Before the browser exists the address is empty, so nothing is added.
  if (clean.isEmpty() || address.isEmpty()) return;
  QStringList list = Options().LoadSearchBarList();
  list.append(clean + u'=' + address);
  Options().SaveSearchBarList(list);
  BuildFavoritesMenu();
}

void TSearchPage::OpenAddressAsked() {
  TfrmOpen dialog(this, {}, false);
  // The address goes to the pane in any case, so the new-tab choice has no use here. FSearchHome
  // is left as it is.
  dialog.NewTabBox()->hide();
  if (dialog.exec() != QDialog::Accepted || dialog.Text().trimmed().isEmpty()) return;
  ShowLoadingPage();
  NavigatePane(dialog.Text().trimmed());
}
