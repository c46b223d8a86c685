// The list dialog of the block list and the popup list.
#include "ui/block_list/block_list_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>

#include "platform/folders.h"
#include "settings/language.h"

namespace {
class BlockListDialogTest : public ::testing::Test {
 protected:
  // The tests compare captions and messages in English, so the language file has to be in place
  // before a dialog is made.
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  // Reads the rows of the widget itself, so what the user sees is checked apart from what State()
  // returns.
  static QStringList Shown(const TfrmBlockList& dialog) {
    QStringList items;
    for (int i = 0; i < dialog.List()->count(); ++i) items << dialog.List()->item(i)->text();
    return items;
  }
};

TEST_F(BlockListDialogTest, InsertLowerCasesKeepsTheListSortedAndDropsDuplicates) {
  TfrmBlockList dialog(nullptr, TBlockListMode::AddressBlocking, {true, true, true, {"b.example/", "d.example/"}, 7});
  EXPECT_FALSE(dialog.ListChanged());
  dialog.Edit()->setText("C.Example/");
  // Enter in the field inserts; it does not close the dialog.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // The dialog has to be on screen before Enter is sent; otherwise the later isVisible() check
  // could not tell whether Enter closed it.
  dialog.show();
  QApplication::sendEvent(dialog.Edit(), &enter);
  // The second insert repeats an entry of the initial list, so three rows remain and the field is
  // still emptied.
  dialog.Edit()->setText("b.example/");
  dialog.InsertButton()->click();
  EXPECT_EQ(Shown(dialog), QStringList({"b.example/", "c.example/", "d.example/"}));
  EXPECT_TRUE(dialog.Edit()->text().isEmpty());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.ListChanged());

  // Row 0 is b.example/ because the list is sorted. Inserted again after its deletion, it has to
  // return to the front, not the end.
  dialog.List()->setCurrentRow(0);
  dialog.DeleteButton()->click();
  dialog.Edit()->setText("b.example/");
  dialog.InsertButton()->click();
  EXPECT_EQ(dialog.State().Entries, QStringList({"b.example/", "c.example/", "d.example/"}));
  EXPECT_TRUE(dialog.State().Use);
  EXPECT_EQ(dialog.findChild<QLabel*>("lblBlockCount")->text(), "Blocked so far: 7");
}

TEST_F(BlockListDialogTest, ImportAddsWhatAHostsFileMeansAndTellsWhatItSkipped) {
  QTemporaryDir folder;
  QFile hosts(folder.filePath("hosts"));
  ASSERT_TRUE(hosts.open(QIODevice::WriteOnly));
  // The second line names two hosts. The first is already listed as ads.example.com/, so one entry
  // is added, with a slash appended. Three of the four lines add nothing, yet two count as
  // skipped.
  hosts.write("127.0.0.1 localhost\n0.0.0.0 ads.example.com new.example.com\n0.0.0.0 kept.example/\n||x.example^$popup\n");
  hosts.close();
  TfrmBlockList dialog(nullptr, TBlockListMode::AddressBlocking, {true, true, true, {"ads.example.com/"}, 0});
  EXPECT_EQ(dialog.ImportFile(hosts.fileName()), "Entries added: 1. Lines skipped (syntax the list does not support): 2.");
  EXPECT_EQ(dialog.State().Entries, QStringList({"ads.example.com/", "new.example.com/"}));
  EXPECT_TRUE(dialog.ImportFile(folder.filePath("missing")).startsWith("The file "));
}

TEST_F(BlockListDialogTest, ThePopupModeShowsItsSwitches) {
  TfrmBlockList dialog(nullptr, TBlockListMode::PopupList, {false, false, true, {"$good.example/"}, 3});
  EXPECT_EQ(dialog.windowTitle(), "Popup List");
  // The accessor returns null in this mode, so code shared by both modes has to check it before
  // use.
  EXPECT_EQ(dialog.ImportButton(), nullptr);
  dialog.findChild<QCheckBox*>("chkBlockUnrequested")->setChecked(true);
  const TBlockListState state = dialog.State();
  EXPECT_FALSE(state.Use);
  EXPECT_TRUE(state.BlockUnrequested);
  EXPECT_TRUE(state.BlockPlaySound);
  EXPECT_EQ(state.Entries, QStringList({"$good.example/"}));
}
}  // namespace
