// The window's KelionGroups: the tabs saved as a group with F7 and opened
// again from the KelionGroups menu, in order, with their sticky titles and
// locks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "platform/folders.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/startup_state.h"
#include "shell/tab_strip/vk_status_bar.h"
#include "support/wait_for.h"
#include "fake_window_fixture.h"

namespace {
class MainWindowGroupsTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
    Options().SetBool(TBoolOption::ConfirmCloseAll, false);
    Options().SetStr(TStrOption::StartupMode, "Blank");
  }
};

// The file dialog, once it is open, chooses path.
void AnswerFileDialogWith(const QString& path) {
  QTimer::singleShot(0, [path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

QAction* MenuItem(QMenu* menu, const QString& caption) {
  menu->popup(QPoint(10, 10));
  menu->hide();
  for (QAction* action : menu->actions())
    if (action->text() == caption) return action;
  return nullptr;
}
}  // namespace

TEST_F(MainWindowGroupsTest, SavedTabsComeBackFromTheMenuInOrderWithTitlesAndLocks) {
  TfrmMain window;
  window.show();
  for (const char* address : {"http://a.test/", "http://b.test/", "http://c.test/"}) window.OpenLocation(address, true);
  QList<TBrowserTab*> tabs = window.Tabs().Pages();
  ASSERT_EQ(tabs.size(), 3);
  tabs[1]->SetStickyTitle("Second");
  tabs[2]->SetLocked(true);

  const QString path = KelionGroupsFolder() + "Trial.kgf";
  AnswerFileDialogWith(path);
  window.Commands().Action(TCommand::SaveAsKelionGroup)->trigger();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(),
            "[KelionGroup]\r\nblank1=http://a.test/\r\nSecond=http://b.test/\r\nblank3=*http://c.test/\r\n");

  window.CloseAllTabs(true, false);
  ASSERT_TRUE(WaitFor([&] { return window.Tabs().PageCount() == 1; }));
  auto* menu = window.findChild<QMenu*>("pmKelionGroups");
  ASSERT_NE(menu, nullptr);
  // The first run put the shipped groups there.
  EXPECT_NE(MenuItem(menu, "Reference"), nullptr);
  QAction* trial = MenuItem(menu, "Trial");
  ASSERT_NE(trial, nullptr);
  trial->trigger();

  tabs = window.Tabs().Pages();
  ASSERT_EQ(tabs.size(), 3);
  ASSERT_TRUE(WaitFor([&] { return tabs[2]->LocationURL() == "http://c.test/"; }));
  EXPECT_EQ(tabs[0]->LocationURL(), "http://a.test/");
  EXPECT_EQ(tabs[1]->StickyTitle(), "Second");
  EXPECT_EQ(tabs[0]->StickyTitle(), "");
  EXPECT_TRUE(tabs[2]->Locked());
  EXPECT_FALSE(tabs[1]->Locked());
}

// F6 appends the active tab to the group chosen in the open dialog; a group
// file that is no group opens nothing, says why and stays as it was.
TEST_F(MainWindowGroupsTest, TheActiveTabJoinsAChosenGroupAndABrokenGroupOpensNothing) {
  const QString path = KelionGroupsFolder() + "Work.kgf";
  const QString broken = KelionGroupsFolder() + "Broken.kgf";
  const QByteArray brokenBytes("[KelionGroup]\r\na=http://a.test/\r\n\0\0", 35);
  TfrmMain window;
  window.show();
  for (const auto& [file, bytes] : {std::pair{path, QByteArray("[KelionGroup]\r\nFirst=http://first.test/\r\n")},
                                    std::pair{broken, brokenBytes}}) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  window.OpenLocation("http://b.test/", false);
  window.GetActivePage()->SetStickyTitle("First");
  AnswerFileDialogWith(path);
  window.Commands().Action(TCommand::AddToKelionGroup)->trigger();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[KelionGroup]\r\nFirst=http://first.test/\r\nFirst (2)=http://b.test/\r\n");

  const int pages = window.Tabs().PageCount();
  EXPECT_FALSE(window.OpenKelionGroup(broken, false, false));
  EXPECT_EQ(window.Tabs().PageCount(), pages);
  EXPECT_TRUE(window.findChild<TVKStatusBar*>("sbStatus")->PanelText(0).contains("Broken.kgf"));
  QFile kept(broken);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), brokenBytes);
}
