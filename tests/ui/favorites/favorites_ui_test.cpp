// The favorites' widgets over a fixture folder: the Favorites menu and its
// lazily filled submenus, long menus, the links bar, renaming a link and
// the Add Favorite dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QFileSystemModel>
#include <QMenu>
#include <QMouseEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTreeView>
#include <QTimer>
#include <QTreeWidget>

#include "favorites_fixture.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "support/wait_for.h"
#include "ui/favorites/add_favorite_dialog.h"
#include "ui/favorites/favorites_menu.h"
#include "ui/favorites/favorites_popup.h"
#include "ui/favorites/organize_dialog.h"
#include "ui/favorites/links_bar.h"
#include "ui/item_menu/item_menu.h"
#include "util/internet_shortcut.h"

namespace {
class FavoritesUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  TFavoritesFixture FFav;
};

// "caption" for an entry, "caption >" for a submenu, "-" for a separator,
// "(caption)" for a disabled entry.
QStringList Entries(const QMenu* menu, int from = 0) {
  // Hidden actions are left out, so positions in the result can differ from those in
  // menu->actions(); from counts in the latter. The test for a submenu comes before the one for a
  // disabled entry, so a disabled submenu would still read "caption >".
  QStringList entries;
  const QList<QAction*> actions = menu->actions();
  for (qsizetype i = from; i < actions.size(); ++i) {
    const QAction* a = actions[i];
    if (!a->isVisible()) continue;
    if (a->isSeparator()) entries << "-";
    else if (a->menu()) entries << a->text() + " >";
    else if (!a->isEnabled()) entries << "(" + a->text() + ")";
    else entries << a->text();
  }
  return entries;
}

// Compares the raw action text, in which an ampersand is doubled. Returns null when no submenu has
// the caption, so callers check the result.
QMenu* Submenu(const QMenu* menu, const QString& caption) {
  for (QAction* a : menu->actions())
    if (a->menu() && a->text() == caption) return a->menu();
  return nullptr;
}

// Opens a submenu the way the user does, so it fills itself.
void Open(QMenu* menu) {
  // Emitting the signal fills the menu without putting it on screen, so no popup has to be closed
  // afterwards.
  Q_EMIT menu->aboutToShow();
}

// Answers the next input dialog with the text.
void AnswerNextInput(const QString& text) {
  // Call this before the action that asks. That action blocks in its dialog, and the timer fires
  // inside the dialog's own event loop, where the dialog is already visible and can be found.
  QTimer::singleShot(0, [text] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* input = qobject_cast<QInputDialog*>(w); input && input->isVisible()) {
        input->setTextValue(text);
        input->accept();
      }
  });
}
}  // namespace

TEST_F(FavoritesUiTest, MenusFillFromTheFolderWhenTheyFirstOpen) {
  // 21 + 8 + 21 makes 50 characters. The menu shows the first and last 21 with three dots between,
  // 45 in all, so the eight m's disappear.
  const QString fifty = QString(21, 'a') + QString(8, 'm') + QString(21, 'z');
  FFav.Shortcut("AT&T.url", "http://att.example/");
  FFav.Shortcut(fifty + ".url", "http://long.example/");
  // A file that is not a shortcut. It is listed without its extension, but what it hands on is its
  // full path.
  const QString readme = FFav.File("readme.html", "<p>hi</p>");
  FFav.Folder("Empty");
  FFav.Shortcut("News/Daily.url", "http://daily.example/");
  FFav.Shortcut("News/Weekly.url", "http://weekly.example/");

  QMenu root;
  // The menu takes these two actions from outside and keeps them in front of what it reads from
  // the folder.
  QAction add("Add");
  QAction organize("Organize");
  TFavoritesMenu menu(&root, &add, &organize);
  menu.SetStyle({.ShowOpenAll = true});
  menu.SetFolder(FFav.Root());
  Open(&root);
  EXPECT_FALSE(menu.IsStale());
  // Folders come before files, and names sort without regard to case: the long name starting with
  // a small "a" stands before "AT&T". The ampersand is doubled because Qt would otherwise take it
  // as the mark of a shortcut key.
  EXPECT_EQ(Entries(&root), QStringList({"Add", "Organize", "Open All in Tabs", "-", "Empty >", "News >",
                                         QString(21, 'a') + "..." + QString(21, 'z'), "AT&&T", "readme"}));

  QMenu* news = Submenu(&root, "News");
  ASSERT_TRUE(news);
  EXPECT_EQ(Entries(news), QStringList({"(Loading...)"})) << "filled only when opened";
  Open(news);
  EXPECT_EQ(Entries(news), QStringList({"Open All in Tabs", "-", "Daily", "Weekly"}));
  // A second opening must not append the entries again: Open all, the separator and two links stay
  // four.
  Open(news);
  EXPECT_EQ(Entries(news).size(), 4) << "filled once";
  QMenu* empty = Submenu(&root, "Empty");
  Open(empty);
  // Even an empty folder keeps Open all; the note below it is disabled, hence the brackets.
  EXPECT_EQ(Entries(empty), QStringList({"Open All in Tabs", "-", "(" + Language().GetGlobalText("EmptyFolder") + ")"}));

  // What the entries hand on.
  QStringList chosen;
  QStringList openAll;
  QObject::connect(&menu.Filler(), &TFolderMenuFiller::EntryChosen, [&](const QString& hint) { chosen << hint; });
  QObject::connect(&menu.Filler(), &TFolderMenuFiller::OpenAllChosen, [&](const QString& folder) { openAll << folder; });
  // The loop follows the menu order, so AT&T is triggered before readme. The shortcut hands on the
  // address it contains, not its own path.
  for (QAction* a : root.actions())
    if (a->text() == "readme" || a->text() == "AT&&T") a->trigger();
  // Open all is the first action of a submenu but the third of the root, after Add and Organize.
  // Both hand on the folder's path.
  news->actions().first()->trigger();
  root.actions()[2]->trigger();
  EXPECT_EQ(chosen, QStringList({"http://att.example/", readme}));
  EXPECT_EQ(openAll, QStringList({FFav.Path("News"), FFav.Root()}));

  // A right click on an entry closes the menus and asks for the entry's
  // item menu.
  QStringList wanted;
  QObject::connect(&menu.Filler(), &TFolderMenuFiller::ItemMenuRequested,
                   [&](const QString& path, const QPoint&) { wanted << path; });
  // The menu has to be on screen here, as actionGeometry() needs a laid-out menu. Index 2 is
  // Daily, after Open all and the separator.
  news->popup(QPoint(0, 0));
  const QPoint onDaily = news->actionGeometry(news->actions()[2]).center();
  // Press and release are both sent, as a real click consists of the two.
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, onDaily, news->mapToGlobal(onDaily), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(news, &click);
  }
  // The request may come after the click has been handled, so the event loop has to run.
  EXPECT_TRUE(WaitFor([&] { return !wanted.isEmpty(); }, 5000));
  EXPECT_EQ(wanted, QStringList({FFav.Path("News/Daily.url")}));
  EXPECT_FALSE(news->isVisible());

  // A change in the folder makes the menu stale; it is built again before
  // it shows, without Open all when the option is off.
  menu.SetStyle({.ShowOpenAll = false});
  // The new file is noticed through the event loop, so the menu is not rebuilt by the time this
  // call returns.
  FFav.Shortcut("News/Monthly.url", "http://monthly.example/");
  ASSERT_TRUE(WaitFor([&] { return !menu.IsStale(); }, 5000)) << "rebuilt at the next idle moment";
  EXPECT_EQ(Entries(&root, TFavoritesMenu::kFixedEntries).first(), "Empty >");
  // With the option off the action keeps its place at index 2 and is merely hidden, so the other
  // fixed positions do not shift.
  EXPECT_FALSE(root.actions()[2]->isVisible());
  // Looked up anew, because the rebuild may have replaced the submenu and the old pointer with it.
  news = Submenu(&root, "News");
  Open(news);
  EXPECT_EQ(Entries(news), QStringList({"Daily", "Monthly", "Weekly"}));
}

// With column breaking a long menu spreads into columns; without it, it
// stays one column and scrolls.
TEST_F(FavoritesUiTest, LongMenusBreakIntoColumnsOrScroll) {
  // Pads the number to three digits, "Site 007", for 120 distinct names of equal length.
  for (int i = 0; i < 120; ++i) FFav.Shortcut(QString("Site %1.url").arg(i, 3, 10, QChar('0')), "http://s/");
  for (const bool columns : {true, false}) {
    QMenu root;
    QAction add("Add");
    QAction organize("Organize");
    TFavoritesMenu menu(&root, &add, &organize);
    menu.SetStyle({.Columns = columns});
    menu.SetFolder(FFav.Root());
    root.popup(QPoint(0, 0));
    // Entries in one column share their left edge, so the number of distinct edges tells one
    // column from several.
    QSet<int> lefts;
    for (QAction* a : root.actions()) lefts.insert(root.actionGeometry(a).left());
    root.hide();
    if (columns) EXPECT_GT(lefts.size(), 1);
    else EXPECT_EQ(lefts.size(), 1);
  }
}

TEST_F(FavoritesUiTest, TheLinksBarShowsTheLinksFolderAndRenamesALink) {
  FFav.Folder("News");
  FFav.Shortcut("News/Daily.url", "http://daily.example/");
  const QString home = FFav.Shortcut("Home.url", "http://home.example/");
  TLinksBar bar;
  bar.SetStyle({.ShowOpenAll = true});
  bar.SetFolder(FFav.Root());
  // Open all is switched on in the style, yet it belongs to the menus of folder buttons, not to
  // the bar.
  EXPECT_EQ(bar.ButtonCaptions(), QStringList({"News", "Home"})) << "Open all never becomes a button";

  QStringList clicked;
  QObject::connect(&bar, &TLinksBar::LinkClicked, [&](const QString& target) { clicked << target; });
  // Action 1 is Home, as the folder News comes first.
  bar.actions()[1]->trigger();
  EXPECT_EQ(clicked, QStringList({"http://home.example/"}));
  EXPECT_EQ(bar.actions()[1]->toolTip(), "Home\r\nhttp://home.example/");
  QMenu* news = bar.actions()[0]->menu();
  ASSERT_TRUE(news);
  Open(news);
  EXPECT_EQ(Entries(news), QStringList({"Open All in Tabs", "-", "Daily"}));
  // Open all in a button's menu uses the same signal as a link, with the folder's path in place of
  // an address; whoever handles LinkClicked has to tell the two apart.
  news->actions()[0]->trigger();
  EXPECT_EQ(clicked.last(), FFav.Path("News"));

  // The item menu's rename keeps the extension; the bar follows the folder.
  AnswerNextInput("Start");
  // Returns once the input dialog has been answered. "Start" is typed without an extension, and
  // the file becomes Start.url.
  EXPECT_TRUE(RenameItem(nullptr, home));
  EXPECT_TRUE(QFileInfo::exists(FFav.Path("Start.url")));
  // Nobody tells the bar about the rename. It learns of it by watching the folder, which takes
  // some turns of the event loop.
  EXPECT_TRUE(WaitFor([&] { return bar.ButtonCaptions() == QStringList({"News", "Start"}); }, 5000))
      << bar.ButtonCaptions().join(", ").toStdString();

  TItemMenu item(FFav.Path("Start.url"), {}, nullptr);
  QStringList names;
  for (const QAction* a : item.actions())
    if (!a->isSeparator()) names << a->objectName();
  // Compares object names, not captions, so the check does not depend on the language; the order
  // counts too.
  EXPECT_EQ(names, QStringList({"miItemOpen", "miItemOpenNewTab", "miItemCopyAddress", "miItemRename", "miItemDelete",
                                "miItemProperties"}));
  EXPECT_FALSE(TItemMenu(FFav.Path("News"), {}, nullptr).findChild<QAction*>("miItemOpenNewTab"))
      << "only shortcuts open in a tab";
}

TEST_F(FavoritesUiTest, AddFavoriteWritesIntoTheChosenFolderAndAsksBeforeReplacing) {
  FFav.Folder("Work");
  TfrmAddFavorite dialog(FFav.Root(), "News: a/b", "http://news.example/", FFav.Path("Work"), nullptr);
  // A slash cannot be part of a file name and becomes a space, while the colon stays: "News: a/b"
  // gives "News: a b".
  EXPECT_EQ(dialog.findChild<QLineEdit*>("edtName")->text(), "News: a b");
  EXPECT_EQ(dialog.ChosenFolder(), FFav.Path("Work"));
  dialog.accept();
  EXPECT_EQ(dialog.SavedPath(), FFav.Path("Work/News: a b.url"));
  EXPECT_EQ(ShortcutTarget(dialog.SavedPath()), "http://news.example/");

  // Refusing comes first: the file still has to hold the old address then. The second round agrees
  // and overwrites it; in the other order the refusal would find the new address.
  for (const bool replace : {false, true}) {
    TfrmAddFavorite again(FFav.Root(), "News: a/b", "http://other.example/", FFav.Path("Work"), nullptr);
    QStringList asked;
    // Takes the place of the question to the user, which would otherwise block the test. The name
    // comes without the .url extension, and asking twice would show in the list.
    again.ConfirmReplace = [&](const QString& name) {
      asked << name;
      return replace;
    };
    again.accept();
    EXPECT_EQ(asked, QStringList({"News: a b"}));
    EXPECT_EQ(ShortcutTarget(FFav.Path("Work/News: a b.url")),
              replace ? "http://other.example/" : "http://news.example/");
  }
}

TEST_F(FavoritesUiTest, OrganizeRenamesMovesDeletesAndMakesFolders) {
  FFav.Shortcut("Home.url", "http://home.example/");
  FFav.Shortcut("Old.url", "http://old.example/");
  FFav.Folder("Work");
  TfrmOrganizeFavorites dialog(FFav.Root(), {}, nullptr);
  QFileSystemModel* model = dialog.Model();
  // The tree shows a model of its own choosing, so row numbers and indexes for the tree are taken
  // from this one, while model serves for paths.
  QAbstractItemModel* shown = dialog.Tree()->model();
  // QFileSystemModel reads folders in the background, so the rows are not there right after
  // construction.
  ASSERT_TRUE(WaitFor([&] { return model->rowCount(model->index(FFav.Root())) == 3; }, 5000));
  // Searches the top level by the displayed name, which has no extension. An index that is not
  // valid means there is no such row, which the waits below rely on.
  const auto row = [&](const QString& relative) {
    for (int r = 0; r < shown->rowCount(dialog.Tree()->rootIndex()); ++r)
      if (shown->index(r, 0, dialog.Tree()->rootIndex()).data().toString() == relative)
        return shown->index(r, 0, dialog.Tree()->rootIndex());
    return QModelIndex();
  };
  EXPECT_TRUE(row("Home").isValid()) << "favorites by name";
  const auto press = [&](const char* button) { dialog.findChild<QPushButton*>(button)->click(); };

  dialog.Select(FFav.Path("Home.url"));
  AnswerNextInput("Start");
  press("btnRename");
  EXPECT_TRUE(QFileInfo::exists(FFav.Path("Start.url")));

  // The view follows the rename later than the disk does. Dragging before that would use an index
  // that is not valid.
  ASSERT_TRUE(WaitFor([&] { return row("Start").isValid(); }, 5000));
  // mimeData() hands its result to the caller, who has to delete it.
  std::unique_ptr<QMimeData> dragged(shown->mimeData({row("Start")}));
  // Row -1 gives no place between rows, so the drop goes into the folder Work itself.
  EXPECT_TRUE(shown->dropMimeData(dragged.get(), Qt::MoveAction, -1, 0, row("Work")));
  EXPECT_EQ(ShortcutTarget(FFav.Path("Work/Start.url")), "http://home.example/");
  // The file has to be gone from its old place, or the drop would have been a copy.
  EXPECT_FALSE(QFileInfo::exists(FFav.Path("Start.url")));

  dialog.Select(FFav.Path("Old.url"));
  press("btnDelete");
  EXPECT_FALSE(QFileInfo::exists(FFav.Path("Old.url")));

  // The selection is a file inside Work, so the new folder goes into Work, not into the file or
  // the root.
  dialog.Select(FFav.Path("Work/Start.url"));
  AnswerNextInput("Sub");
  press("btnNewFolder");
  EXPECT_TRUE(QFileInfo(FFav.Path("Work/Sub")).isDir()) << "a new folder beside the selected favorite";
}

TEST_F(FavoritesUiTest, TheFavoritesWindowOpensAFavoriteAndHides) {
  FFav.Shortcut("Work/Page.url", "http://page.example/");
  QStringList opened;
  TItemHost host;
  // Notes the address together with the tab choice, so one string checks both.
  host.OpenAddress = [&](const QString& address, bool newTab) { opened << address + (newTab ? " new" : " same"); };
  TfrmFavorites window(FFav.Root(), host, nullptr);
  window.PopupAt(QPoint(10, 10));
  QTreeView* tree = window.Tree();
  const QAbstractItemModel* model = tree->model();
  ASSERT_TRUE(WaitFor([&] { return model->rowCount(tree->rootIndex()) == 1; }, 5000));
  const QModelIndex work = model->index(0, 0, tree->rootIndex());
  // The same call serves folders and favorites: a folder expands and the window stays, a favorite
  // opens and the window hides.
  window.Activate(work);
  EXPECT_TRUE(tree->isExpanded(work)) << "a click opens a folder";
  // The rows of a subfolder are read after it is expanded, so they need a wait of their own before
  // index 0 can be used.
  ASSERT_TRUE(WaitFor([&] { return model->rowCount(work) == 1; }, 5000));
  const QModelIndex page = model->index(0, 0, work);
  EXPECT_EQ(page.data().toString(), "Page") << "favorites by name";
  window.Activate(page);
  // A favorite chosen in this window goes to a new tab, by the address inside the shortcut.
  EXPECT_EQ(opened, QStringList({"http://page.example/ new"}));
  EXPECT_FALSE(window.isVisible());
}
