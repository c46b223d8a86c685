#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "browsing/engine/fake/fake_web_browser.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "settings/toolbar_layout.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/toolbar_catalogue.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/startup_state.h"
#include "support/wait_for.h"
#include "ui/customize_toolbar/frm_customize_toolbar.h"
#include "fake_window_fixture.h"

namespace {
constexpr int D = kLayoutDivider;

class MainWindowToolbarTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
  }

  static QToolBar* Bar(TfrmMain& window, const char* name) {
    return window.findChild<QToolBar*>(QString::fromLatin1(name));
  }
  static QList<int> Shown(TfrmMain& window) {
    QList<int> ids;
    for (const TToolbarPosition& item : MainToolbarLayout(Bar(window, "tbMain")))
      if (item.Visible) ids << item.Id;
    return ids;
  }
  static int RowOf(QListWidget* list, int id) {
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->data(Qt::UserRole).toInt() == id) return row;
    return -1;
  }
  // Runs the customization dialog and lets edit work in it while it is open.
  static void Customize(TfrmMain& window, const std::function<void(TfrmCustomizeToolbar&)>& edit) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TfrmCustomizeToolbar*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      seen = true;
      edit(*dialog);
    });
    window.Commands().Action(TCommand::CustomizeToolbar)->trigger();
    EXPECT_TRUE(seen);
  }
  static void Click(QWidget& dialog, const char* button) {
    dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
};

// The new button shows at once, the removed one goes, and the next window
// reads the same bar from toolbar.dat.
TEST_F(MainWindowToolbarTest, ButtonsChangedInTheDialogShowAtOnceAndAfterARestart) {
  const QList<int> expected{2, 17, 3, D, 4, 5, 6, 7, D, 8, 9, D, 10, 11, 12, D, 13, 14, 15, 16, 21};
  {
    TfrmMain window;
    window.show();
    Customize(window, [](TfrmCustomizeToolbar& dialog) {
      auto* current = dialog.findChild<QListWidget*>("lvCurrent");
      auto* available = dialog.findChild<QListWidget*>("lvAvailable");
      current->setCurrentRow(RowOf(current, 0));
      dialog.cmdRemoveClick();
      available->setCurrentRow(RowOf(available, 17));
      dialog.cmdAddClick();
      Click(dialog, "cmdClose");
    });
    EXPECT_EQ(Shown(window), expected);
  }
  TfrmMain again;
  again.show();
  EXPECT_EQ(Shown(again), expected);
  // The rebuilt drop-downs still have their menus.
  EXPECT_NE(ToolbarButton(Bar(again, "tbMain"), 2)->menu(), nullptr);
}

TEST_F(MainWindowToolbarTest, ResetShowsTheDefaultBarAndWritesItAtExitCancelChangesNothing) {
  TToolbarLayout mine = DefaultToolbar();
  mine.move(0, 5);
  WriteToolbarFile(DataFolder() + ListFiles::kToolbar, mine);
  {
    TfrmMain window;
    window.show();
    EXPECT_EQ(MainToolbarLayout(Bar(window, "tbMain")), mine);
    Customize(window, [](TfrmCustomizeToolbar& dialog) {
      auto* current = dialog.findChild<QListWidget*>("lvCurrent");
      current->setCurrentRow(0);
      dialog.cmdRemoveClick();
      Click(dialog, "cmdCancel");
    });
    EXPECT_EQ(MainToolbarLayout(Bar(window, "tbMain")), mine);
    Customize(window, [](TfrmCustomizeToolbar& dialog) {
      dialog.findChild<QCheckBox*>("chkUseSmallIcons")->setChecked(true);
      Click(dialog, "cmdReset");
    });
    EXPECT_EQ(MainToolbarLayout(Bar(window, "tbMain")), DefaultToolbar());
    EXPECT_EQ(Bar(window, "tbMain")->iconSize(), QSize(16, 16));
    // The file changes only at exit.
    EXPECT_EQ(ReadToolbarFile(DataFolder() + ListFiles::kToolbar), mine);
  }
  EXPECT_EQ(ReadToolbarFile(DataFolder() + ListFiles::kToolbar), DefaultToolbar());
  EXPECT_TRUE(Options().GetBool(TBoolOption::ToolbarSmallButtons));
}

TEST_F(MainWindowToolbarTest, LockedBandsStayLockedAfterARestart) {
  {
    TfrmMain window;
    window.show();
    EXPECT_TRUE(Bar(window, "tbMain")->isMovable());
    window.Commands().Action(TCommand::LockToolbars)->trigger();
    for (const char* band : {"tbMenu", "tbMain", "tbAddressBar"}) EXPECT_FALSE(Bar(window, band)->isMovable()) << band;
  }
  TfrmMain again;
  again.show();
  EXPECT_TRUE(again.Commands().Action(TCommand::LockToolbars)->isChecked());
  for (const char* band : {"tbMenu", "tbMain", "tbAddressBar"}) EXPECT_FALSE(Bar(again, band)->isMovable()) << band;
}

// The stored order puts the address band on top, the toolbar beside it and
// the menu below; a layout naming a band the window does not know is
// ignored as a whole.
TEST_F(MainWindowToolbarTest, BandsFollowTheStoredLayoutAndADamagedOneGivesTheDefault) {
  const QString bands = QString::fromLatin1(RegistryPaths::kBandsKey);
  const auto store = [&](int position, const QString& name, quint32 rowBreak) {
    const QString key = bands + "\\Band" + QString::number(position);
    Registry().CurrentUser().WriteString(key, "Name", name);
    Registry().CurrentUser().WriteDWord(key, "Width", 300);
    Registry().CurrentUser().WriteDWord(key, "Break", rowBreak);
  };
  store(0, "Address", 0);
  store(1, "Tool", 0);
  store(3, "Menu", 1);
  {
    TfrmMain window;
    window.resize(1000, 600);
    window.show();
    ASSERT_TRUE(WaitFor([&] { return Bar(window, "tbMain")->geometry().left() > 0; }));
    const QRect address = Bar(window, "tbAddressBar")->geometry();
    const QRect tool = Bar(window, "tbMain")->geometry();
    const QRect menu = Bar(window, "tbMenu")->geometry();
    EXPECT_EQ(address.top(), tool.top());
    EXPECT_LT(address.left(), tool.left());
    EXPECT_GT(menu.top(), tool.top());
  }
  // Saved at exit as it was shown.
  EXPECT_EQ(Registry().CurrentUser().ReadString(bands + "\\Band0", "Name"), "Address");
  EXPECT_EQ(Registry().CurrentUser().ReadString(bands + "\\Band1", "Name"), "Tool");
  EXPECT_EQ(Registry().CurrentUser().ReadDWord(bands + "\\Band1", "Break"), 0u);

  store(2, "Sidebar", 1);
  TfrmMain damaged;
  damaged.resize(1000, 600);
  damaged.show();
  ASSERT_TRUE(WaitFor([&] { return Bar(damaged, "tbAddressBar")->geometry().top() > 0; }));
  EXPECT_LT(Bar(damaged, "tbMenu")->geometry().top(), Bar(damaged, "tbMain")->geometry().top());
  EXPECT_LT(Bar(damaged, "tbMain")->geometry().top(), Bar(damaged, "tbAddressBar")->geometry().top());
}

// The bands' context menu shows each band's state and switches it like
// the View menu.
TEST_F(MainWindowToolbarTest, ContextMenuSwitchesABandLikeTheViewMenu) {
  TfrmMain window;
  window.show();
  auto* coolbar = window.findChild<QMainWindow*>("cbCoolbar");
  std::unique_ptr<QMenu> menu(coolbar->createPopupMenu());
  ASSERT_NE(menu, nullptr);
  QAction* address = nullptr;
  for (QAction* action : menu->actions())
    if (action->text() == Language().GetText("MAIN", "CustomizeViewAddressBar")) address = action;
  ASSERT_NE(address, nullptr);
  EXPECT_TRUE(address->isChecked());
  address->trigger();
  EXPECT_FALSE(Bar(window, "tbAddressBar")->isVisibleTo(&window));
  EXPECT_FALSE(window.Commands().Action(TCommand::ViewAddressBar)->isChecked());
  EXPECT_FALSE(Options().GetBool(TBoolOption::ViewAddressBar));
}
}  // namespace
