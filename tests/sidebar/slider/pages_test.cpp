#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>

#include "browsing/browser_wrapper/kelion_browser.h"
#include "settings/data_files.h"
#include "settings/options.h"
#include "sidebar/favorites_page.h"
#include "sidebar/find_panel.h"
#include "sidebar/folder_tree.h"
#include "sidebar/groups_page.h"
#include "sidebar/history_page.h"
#include "sidebar/search_page.h"
#include "slider_fixture.h"
#include "support/wait_for.h"

namespace {
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

void WriteShortcut(const QString& path, const QString& url) {
  WriteFile(path, ("[InternetShortcut]\r\nURL=" + url + "\r\n").toUtf8());
}

void PressLeft(QTreeView* tree, const QModelIndex& index) {
  const QPoint pos = tree->visualRect(index).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), tree->viewport()->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(tree->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), tree->viewport()->mapToGlobal(QPointF(pos)),
                      Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(tree->viewport(), &release);
}

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i)
    rows << list->item(i)->text() + " -> " + TFindPanel::AddressOf(list->item(i));
  return rows;
}

QStringList Children(const QAbstractItemModel* model, const QModelIndex& parent) {
  QStringList names;
  for (int row = 0; row < model->rowCount(parent); ++row) names << model->index(row, 0, parent).data().toString();
  return names;
}

// The node of a folder tree for a path, once the file system model lists it.
QModelIndex WaitForNode(TFolderTree* tree, const QString& path) {
  QModelIndex index;
  WaitFor([&] {
    index = tree->IndexOf(path);
    return index.isValid() && tree->model()->rowCount(index.parent()) > 0;
  }, 5000);
  return index;
}
}  // namespace

TEST_F(SliderTest, TheHistoryTreeOpensDaysThenSitesThenPagesAndAPressOnAPageOpensIt) {
  Options().SetBool(TBoolOption::HistoryNewWin, false);
  const QDateTime now = QDateTime::currentDateTime();
  FStore.AddVisit("https://news.test/today", "Today's news", now);
  FStore.AddVisit("https://shop.test/", "Shop", now);
  FStore.AddVisit("https://news.test/old", "Old news", now.addDays(-20));
  TfrmSlider& slider = MakeSlider(false, false);
  slider.SetShown(true);
  slider.ShowPage(TfrmSlider::History);
  THistoryPage* page = slider.HistoryPage();
  ASSERT_TRUE(page->Loaded());
  QTreeView* tree = page->Tree();
  const QStandardItemModel* model = page->Model();
  ASSERT_EQ(model->rowCount(), 2);
  EXPECT_EQ(model->index(0, 0).data().toString(), "Today");

  tree->expand(model->index(0, 0));
  EXPECT_EQ(Children(model, model->index(0, 0)), QStringList({"news.test", "shop.test"}));
  const QModelIndex site = model->index(0, 0, model->index(0, 0));
  tree->expand(site);
  EXPECT_EQ(Children(model, site), QStringList({"Today's news"}));
  const QModelIndex entry = model->index(0, 0, site);
  EXPECT_EQ(THistoryPage::Level(entry), 3);

  PressLeft(tree, entry);
  EXPECT_EQ(FHost.Calls, QStringList({"open https://news.test/today"}));
  // A press on another node opens or closes it instead.
  PressLeft(tree, site);
  EXPECT_FALSE(tree->isExpanded(site));
  EXPECT_EQ(FHost.Calls.size(), 1);
}

TEST_F(SliderTest, DeletingAHistoryNodeForgetsItsVisitsAndKeepsTheTreeOpen) {
  const QDateTime now = QDateTime::currentDateTime();
  FStore.AddVisit("https://news.test/a", "A", now);
  FStore.AddVisit("https://news.test/b", "B", now.addSecs(-60));
  FStore.AddVisit("https://shop.test/", "Shop", now);
  TfrmSlider& slider = MakeSlider(false, false);
  slider.ShowPage(TfrmSlider::History);
  THistoryPage* page = slider.HistoryPage();
  const QStandardItemModel* model = page->Model();
  const QModelIndex today = model->index(0, 0);
  page->Tree()->expand(today);
  const QModelIndex news = model->index(0, 0, today);
  page->Tree()->expand(news);
  ASSERT_EQ(Children(model, news), QStringList({"A", "B"}));

  page->DeleteNode(model->index(0, 0, news));
  ASSERT_EQ(model->rowCount(), 1);
  EXPECT_TRUE(page->Tree()->isExpanded(model->index(0, 0)));
  EXPECT_EQ(Children(model, model->index(0, 0, model->index(0, 0))), QStringList({"B"}));

  page->DeleteNode(model->index(1, 0, model->index(0, 0)));
  EXPECT_EQ(Children(model, model->index(0, 0)), QStringList({"news.test"}));
  EXPECT_TRUE(FStore.Find("shop").isEmpty());
}

TEST_F(SliderTest, FindingInHistoryListsTitlesAndAnEmptyResultShowsOneRowThatOpensNothing) {
  Options().SetBool(TBoolOption::HistoryNewWin, true);
  FStore.AddVisit("https://news.test/a", "Cats and dogs", QDateTime::currentDateTime());
  TfrmSlider& slider = MakeSlider(false, false);
  slider.ShowPage(TfrmSlider::History);
  TFindPanel* find = slider.HistoryPage()->FindPanel();
  find->Edit()->setText("CATS");
  Q_EMIT find->Edit()->returnPressed();
  EXPECT_EQ(Rows(find->Results()), QStringList({"Cats and dogs -> https://news.test/a"}));
  Q_EMIT find->Results()->itemClicked(find->Results()->item(0));
  EXPECT_EQ(FHost.Calls, QStringList({"open https://news.test/a new"}));

  find->Edit()->setText("horses");
  Q_EMIT find->Edit()->returnPressed();
  EXPECT_EQ(Rows(find->Results()), QStringList({"No items -> "}));
  Q_EMIT find->Results()->itemClicked(find->Results()->item(0));
  EXPECT_EQ(FHost.Calls.size(), 1);
}

TEST_F(SliderTest, TheFavoritesTreeShowsShortcutsByNameOpensThemAndKeepsTheirExtensionOnRename) {
  const QString folder = FavoritesFolder();
  WriteShortcut(folder + "/News/ABC News.url", "https://abc.test/");
  WriteFile(folder + "/readme.html", "<p>hello</p>");
  TfrmSlider& slider = MakeSlider(false, false);
  slider.ShowPage(TfrmSlider::Favorites);
  TFolderTree* tree = slider.FavoritesPage()->Tree();
  const QModelIndex news = WaitForNode(tree, QDir::cleanPath(folder + "/News"));
  ASSERT_TRUE(news.isValid());
  tree->expand(news);
  const QModelIndex shortcut = WaitForNode(tree, QDir::cleanPath(folder + "/News/ABC News.url"));
  ASSERT_TRUE(shortcut.isValid());
  EXPECT_EQ(shortcut.data().toString(), "ABC News");

  Q_EMIT tree->clicked(shortcut);
  EXPECT_EQ(FHost.Calls, QStringList({"open https://abc.test/ new"}));

  ASSERT_TRUE(tree->model()->setData(shortcut, "World News"));
  EXPECT_TRUE(QFile::exists(folder + "/News/World News.url"));
  EXPECT_FALSE(QFile::exists(folder + "/News/ABC News.url"));
}

TEST_F(SliderTest, FindingFavoritesShowsMatchesOrTheNoItemsRow) {
  WriteShortcut(FavoritesFolder() + "/ABC News.url", "https://abc.test/");
  TfrmSlider& slider = MakeSlider(false, false);
  slider.ShowPage(TfrmSlider::Favorites);
  TFindPanel* find = slider.FavoritesPage()->FindPanel();
  find->Edit()->setText("abc");
  Q_EMIT find->Edit()->returnPressed();
  EXPECT_EQ(Rows(find->Results()), QStringList({"ABC News -> https://abc.test/"}));
  find->Edit()->setText("zebra");
  Q_EMIT find->Edit()->returnPressed();
  EXPECT_EQ(Rows(find->Results()), QStringList({"No items -> "}));
}

TEST_F(SliderTest, AGroupIsRenamedInItsFolderKeepingItsExtensionAndNeverMovedOut) {
  const QString folder = KelionGroupsFolder();
  WriteFile(folder + "Work.kgf", "[KelionGroup]\r\nA=https://a.test/\r\n");
  TfrmSlider& slider = MakeSlider(false, false);
  slider.ShowPage(TfrmSlider::KelionGroups);
  TGroupsPage* page = slider.GroupsPage();
  int changed = 0;
  QObject::connect(page, &TGroupsPage::GroupsChanged, [&changed] { ++changed; });
  QStringList proposed;
  QString answer = "../Escaped";
  page->AskNewName = [&](const QString& name, bool& ok) {
    proposed << name;
    ok = true;
    return answer;
  };
  const QModelIndex work = WaitForNode(page->Tree(), QDir::cleanPath(folder + "Work.kgf"));
  ASSERT_TRUE(work.isValid());
  page->RenameNode(work);
  EXPECT_TRUE(QFile::exists(folder + "Work.kgf"));
  EXPECT_FALSE(QFile::exists(folder + "../Escaped.kgf"));

  answer = "Office";
  page->RenameNode(work);
  EXPECT_EQ(proposed, QStringList({"Work", "Work"}));
  EXPECT_TRUE(QFile::exists(folder + "Office.kgf"));
  EXPECT_EQ(changed, 1);

  const QModelIndex office = WaitForNode(page->Tree(), QDir::cleanPath(folder + "Office.kgf"));
  Q_EMIT page->Tree()->doubleClicked(office);
  EXPECT_EQ(FHost.Calls, QStringList({"group " + QDir::cleanPath(folder + "Office.kgf")}));
}

TEST_F(SliderTest, TheSearchPaneKeepsItsOwnPagesAndSendsMainLinksAndNewWindowsToTheTabs) {
  Options().SetBool(TBoolOption::SearchNewWin, false);
  TfrmSlider& slider = MakeSlider(false, false);
  slider.ShowPage(TfrmSlider::Search);
  TSearchPage* page = slider.SearchPage();
  ASSERT_TRUE(page->BrowserCreated());
  auto& control = static_cast<TFakeWebBrowser&>(*page->Browser()->Control());
  EXPECT_EQ(control.LocationURL(), TSearchPage::DefaultSearchHome());

  control.Navigate("DEF:https://search.test/?q=cats");
  ASSERT_TRUE(WaitFor([&] { return control.LocationURL() == "https://search.test/?q=cats"; }, 5000));
  control.NavigateFrame("_main", "https://result.test/");
  EXPECT_EQ(control.LocationURL(), "https://search.test/?q=cats");
  TFakeWebBrowser target;
  FHost.NewWindow = &target;
  EXPECT_EQ(control.RequestNewWindow("https://popup.test/"), &target);
  EXPECT_EQ(FHost.Calls, QStringList({"open https://result.test/", "new window"}));
}

TEST_F(SliderTest, ASearchFavoriteIsStoredAsOneLineAndListedInTheMenu) {
  TfrmSlider& slider = MakeSlider(false, false);
  slider.ShowPage(TfrmSlider::Search);
  TSearchPage* page = slider.SearchPage();
  page->NavigatePane("https://search.test/");
  page->AddSearchFavorite("My=search\nengine");
  EXPECT_EQ(Options().LoadSearchBarList(), QStringList({"My search engine=https://search.test/"}));
  QStringList items;
  for (const QAction* action : page->FavoritesMenu()->actions()) items << action->text();
  EXPECT_EQ(items.last(), "My search engine");
}

// Adding and organizing belong to the favorites dialogs: their buttons show
// only once something answers them.
TEST_F(SliderTest, TheFavoritesButtonsOfOtherDialogsShowOnlyWhenConnected) {
  TfrmSlider& slider = MakeSlider(false, false);
  TFavoritesPage* page = slider.FavoritesPage();
  const auto visible = [page](const QString& text) {
    for (const QAction* action : page->findChildren<QAction*>())
      if (action->text() == text) return action->isVisible();
    return false;
  };
  slider.SetShown(true);
  EXPECT_FALSE(visible("Add to Favorites..."));
  int added = 0;
  QObject::connect(page, &TFavoritesPage::AddFavoriteRequested, [&added] { ++added; });
  slider.SetShown(false);
  slider.SetShown(true);
  EXPECT_TRUE(visible("Add to Favorites..."));
  EXPECT_FALSE(visible("Organize Favorites..."));
}
