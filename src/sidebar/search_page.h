#pragma once

#include <QWidget>

#include "browsing/engine/web_browser.h"
#include "sidebar/search_pane_rules.h"

class QMenu;
class TKelionBrowser;
class TSliderHost;

// The side bar's search pane: a small browser of its own on the search
// home page (the option SearchBar; empty means the page shipped with the
// program). Links aimed at "_main" and every new window of its pages open
// in the browser's tabs; "DEF:" addresses stay in the pane. The New Search
// button's menu holds the pane's own favourites (kbsearch.dat).
class TSearchPage : public QWidget, private TWebBrowserHost {
  Q_OBJECT

 public:
  TSearchPage(TSliderHost& host, QWidget* parent = nullptr);
  ~TSearchPage() override;

  // Makes the pane's browser and loads the home page; once.
  void CreateBrowser();
  bool BrowserCreated() const { return FBrowser != nullptr; }
  TKelionBrowser* Browser() const { return FBrowser; }
  QMenu* FavoritesMenu() const { return pmSearchFavs; }
  // The address the pane shows ("" before the browser exists).
  QString CurrentAddress() const;
  // Loads an address in the pane as its own navigation.
  void NavigatePane(const QString& address);
  // Adds the page shown to the pane's favourites under the name.
  void AddSearchFavorite(const QString& name);
  // Rebuilds the favourites behind the menu's separator.
  void BuildFavoritesMenu();

  // The shipped search page's address.
  static QString DefaultSearchHome();

  // What the user is asked for, replaceable by a test.
  std::function<QString(const QString& proposed, bool& ok)> AskFavoriteName;

 Q_SIGNALS:
  // The search-engine list's dialog for the pane's favourites.
  void OrganizeSearchFavoritesRequested();

 private:
  TNavigation BeforeNavigate2(TFrameId frame, const QString& url, const QString& targetFrameName) override;
  TWebBrowser* NewWindow2() override;
  void ShowLoadingPage();
  void OpenAddressAsked();

  TSliderHost& FHost;
  TKelionBrowser* FBrowser = nullptr;
  QWidget* pnlSearchBrowser;
  QMenu* pmSearchFavs;
  QAction* FOrganize = nullptr;
  TSearchPaneRules FRules;
  QString FSearchHome;
};
