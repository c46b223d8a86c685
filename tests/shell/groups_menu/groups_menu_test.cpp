// The KelionGroups menu over a folder tree and the organize dialog of a
// group file, driven as a person would.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "platform/folders.h"
#include "settings/language.h"
#include "shell/groups_menu/frm_kelion_group.h"
#include "shell/groups_menu/kelion_groups_menu.h"
#include "support/wait_for.h"

namespace {
class GroupsMenuUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  QString Put(const QString& relative, const QByteArray& bytes = "[KelionGroup]\r\na=https://a/\r\n") {
    const QString path = FDir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir FDir;
};

// The items as text: captions in order, "-" for a separator, ">" after a
// submenu, "(disabled)" after a disabled item.
QStringList Items(QMenu* menu) {
  QStringList items;
  for (const QAction* action : menu->actions()) {
    QString item = action->isSeparator() ? QStringLiteral("-") : action->text();
    if (action->menu()) item += " >";
    if (!action->isEnabled()) item += " (disabled)";
    items << item;
  }
  return items;
}

// Opens a menu the way the person does, so that it fills itself.
void Open(QMenu* menu) {
  menu->popup(QPoint(10, 10));
  menu->hide();
}

QMenu* Submenu(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions())
    if (action->text() == caption) return action->menu();
  return nullptr;
}

QAction* Item(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions())
    if (action->text() == caption) return action;
  return nullptr;
}
}  // namespace

TEST_F(GroupsMenuUiTest, TheMenuShowsTheFolderTreeBelowItsFixedItemsAndOpensTheChosenGroup) {
  Put("Alpha.kgf");
  const QString ampersand = Put("b&b.kgf");
  const QString mail = Put("Work/Mail.kgf");
  QDir(FDir.path()).mkpath("Empty");
  QMenu menu;
  QAction add("Add"), save("Save");
  TKelionGroupsMenu groups(&menu, {&add, &save}, FDir.path());
  QStringList chosen;
  QObject::connect(&groups, &TKelionGroupsMenu::GroupChosen, [&chosen](const QString& path) { chosen << path; });

  Open(&menu);
  EXPECT_EQ(Items(&menu), QStringList({"Add", "Save", "-", "Empty >", "Work >", "Alpha", "b&&b"}));
  QMenu* empty = Submenu(&menu, "Empty");
  QMenu* work = Submenu(&menu, "Work");
  ASSERT_TRUE(empty && work);
  Open(empty);
  EXPECT_EQ(Items(empty), QStringList({"(Empty) (disabled)"}));
  Open(work);
  EXPECT_EQ(Items(work), QStringList({"Mail"}));
  Item(work, "Mail")->trigger();
  Item(&menu, "b&&b")->trigger();
  EXPECT_EQ(chosen, QStringList({mail, ampersand}));

  // A new group shows once the menu is marked for rebuilding.
  Put("Beta.kgf");
  Open(&menu);
  EXPECT_EQ(Items(&menu).size(), 7);
  groups.MarkForRebuild();
  Open(&menu);
  EXPECT_EQ(Items(&menu), QStringList({"Add", "Save", "-", "Empty >", "Work >", "Alpha", "b&&b", "Beta"}));
  EXPECT_FALSE(groups.RebuildMarked());
}

TEST_F(GroupsMenuUiTest, OrganizeShowsTheRowsAndOkWritesThemBackRenumbered) {
  const QString path =
      Put("g.kgf",
          "[KelionGroup]\r\nblank1=https://a/\r\nBlankets=*https://b/\r\nNews=https://c/\r\n[Notes]\r\nkept=1\r\n");
  TfrmKelionGroup dialog(nullptr, path);
  QTreeWidget* sites = dialog.Sites();
  ASSERT_EQ(sites->topLevelItemCount(), 3);
  const auto row = [sites](int index) {
    const QTreeWidgetItem* item = sites->topLevelItem(index);
    return QStringList{item->text(0), item->text(1), item->text(2)};
  };
  EXPECT_EQ(row(1), QStringList({"", "https://b/", "X"}));
  EXPECT_EQ(sites->headerItem()->text(0), "Sticky Name");
  EXPECT_FALSE(dialog.Button("cmdUpdate")->isEnabled());

  // Insert needs a location, not a name; the location is kept as typed.
  dialog.Button("cmdInsert")->click();
  EXPECT_FALSE(dialog.LockedBox()->isChecked());
  dialog.TitleEdit()->setText("  ");
  dialog.Button("cmdUrlInsert")->click();
  EXPECT_EQ(sites->topLevelItemCount(), 3);
  dialog.LocationEdit()->setText(" https://d/");
  dialog.LockedBox()->setChecked(true);
  dialog.Button("cmdUrlInsert")->click();
  ASSERT_EQ(sites->topLevelItemCount(), 4);
  EXPECT_EQ(row(3), QStringList({"", " https://d/", "X"}));

  // Update takes the lock from the row; News moves to the top.
  sites->setCurrentItem(sites->topLevelItem(2));
  dialog.Button("cmdUpdate")->click();
  EXPECT_FALSE(dialog.LockedBox()->isChecked());
  dialog.TitleEdit()->setText(" Daily ");
  dialog.Button("cmdUrlInsert")->click();
  dialog.Button("cmdUp")->click();
  dialog.Button("cmdUp")->click();
  dialog.Button("cmdUp")->click();
  EXPECT_EQ(row(0), QStringList({"Daily", "https://c/", ""}));

  dialog.Button("cmdOk")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Bytes(path), "[KelionGroup]\r\nDaily=https://c/\r\nblank2=https://a/\r\nblank3=*https://b/\r\n"
                         "blank4=* https://d/\r\n[Notes]\r\nkept=1\r\n");
}

TEST_F(GroupsMenuUiTest, OrganizeCancelledLeavesTheFileAsItWas) {
  const QByteArray before = "[KelionGroup]\r\nOne=https://one/\r\nTwo=https://two/\r\n";
  const QString path = Put("g.kgf", before);
  TfrmKelionGroup dialog(nullptr, path);
  dialog.Sites()->setCurrentItem(dialog.Sites()->topLevelItem(0));
  dialog.Button("cmdDelete")->click();
  EXPECT_EQ(dialog.Sites()->topLevelItemCount(), 1);
  dialog.Button("cmdCancel")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(Bytes(path), before);
}
