// The customization dialog's lists: what Add, Remove, Up and Down do with
// buttons and dividers, and the layout OK hands back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>

#include "platform/folders.h"
#include "settings/language.h"
#include "ui/customize_toolbar/frm_customize_toolbar.h"

namespace {
constexpr int D = kLayoutDivider;

class CustomizeToolbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    for (int id = 0; id < kLayoutButtonCount; ++id) FButtons.append({id, "Button " + QString::number(id), QIcon()});
    // Shown: 4, divider, 5; hidden: 6. The other buttons are not needed.
    FDialog = std::make_unique<TfrmCustomizeToolbar>(
        nullptr, TToolbarLayout{{4, true}, {D, true}, {5, true}, {6, false}}, FButtons, false);
    FCurrent = FDialog->findChild<QListWidget*>("lvCurrent");
    FAvailable = FDialog->findChild<QListWidget*>("lvAvailable");
  }
  void TearDown() override { InstallLanguage(nullptr); }

  static QList<int> Ids(const QListWidget* list) {
    QList<int> ids;
    for (int row = 0; row < list->count(); ++row) ids << list->item(row)->data(Qt::UserRole).toInt();
    return ids;
  }

  QList<TCustomizeButton> FButtons;
  std::unique_ptr<TfrmCustomizeToolbar> FDialog;
  QListWidget* FCurrent = nullptr;
  QListWidget* FAvailable = nullptr;
};

TEST_F(CustomizeToolbarTest, ListsSplitTheBarIntoShownAndHidden) {
  EXPECT_EQ(Ids(FCurrent), (QList<int>{4, D, 5}));
  EXPECT_EQ(Ids(FAvailable), (QList<int>{D, 6}));
  EXPECT_EQ(FAvailable->item(0)->text(), "Separator");
  EXPECT_EQ(FCurrent->item(0)->text(), "Button 4");
}

// A divider can be added any number of times; removed, it is gone.
TEST_F(CustomizeToolbarTest, TheDividerRowNeverLeavesTheAvailableList) {
  FCurrent->setCurrentRow(0);
  FAvailable->setCurrentRow(0);
  FDialog->cmdAddClick();
  EXPECT_EQ(Ids(FCurrent), (QList<int>{4, D, D, 5}));
  EXPECT_EQ(FCurrent->currentRow(), 1);
  EXPECT_EQ(Ids(FAvailable), (QList<int>{D, 6}));
  EXPECT_EQ(FAvailable->currentRow(), 1);  // the row after the divider

  FDialog->cmdRemoveClick();
  FCurrent->setCurrentRow(1);
  FDialog->cmdRemoveClick();
  EXPECT_EQ(Ids(FCurrent), (QList<int>{4, 5}));
  EXPECT_EQ(Ids(FAvailable), (QList<int>{D, 6}));
  EXPECT_EQ(FCurrent->currentRow(), 1);
}

TEST_F(CustomizeToolbarTest, ButtonsMoveBetweenTheListsAndOkListsShownThenHidden) {
  FCurrent->setCurrentRow(0);
  FAvailable->setCurrentRow(-1);
  FDialog->cmdRemoveClick();  // 4 goes to the end of the available rows
  EXPECT_EQ(Ids(FAvailable), (QList<int>{D, 6, 4}));
  EXPECT_EQ(FAvailable->currentRow(), 2);

  FCurrent->setCurrentRow(-1);
  FAvailable->setCurrentRow(1);
  FDialog->cmdAddClick();  // 6 goes to the end of the current rows
  EXPECT_EQ(Ids(FCurrent), (QList<int>{D, 5, 6}));
  EXPECT_EQ(Ids(FAvailable), (QList<int>{D, 4}));
  EXPECT_EQ(FAvailable->currentRow(), 1);

  FDialog->spdUpClick();
  FDialog->spdUpClick();
  FDialog->spdUpClick();  // not past the top
  EXPECT_EQ(Ids(FCurrent), (QList<int>{6, D, 5}));
  FCurrent->setCurrentRow(2);
  FDialog->spdDownClick();  // not past the bottom
  EXPECT_EQ(Ids(FCurrent), (QList<int>{6, D, 5}));

  EXPECT_EQ(FDialog->ChosenLayout(), (TToolbarLayout{{6, true}, {D, true}, {5, true}, {4, false}}));
}

TEST_F(CustomizeToolbarTest, SmallIconsSwitchTheListsAtOnce) {
  EXPECT_EQ(FCurrent->iconSize(), QSize(24, 24));
  FDialog->findChild<QCheckBox*>("chkUseSmallIcons")->setChecked(true);
  EXPECT_EQ(FCurrent->iconSize(), QSize(16, 16));
  EXPECT_EQ(FAvailable->iconSize(), QSize(16, 16));
  EXPECT_TRUE(FDialog->SmallIcons());
}
}  // namespace
