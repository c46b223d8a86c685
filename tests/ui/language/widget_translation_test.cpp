#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include "settings/language.h"
#include "ui/language/widget_translation.h"

namespace {
const char kLanguageFile[] =
    "[GLOBAL]\n"
    "OK=Fine\n"
    "Yes=Sure\n"
    "[FORM]\n"
    "Caption=Form Title\n"
    "Label=A Label\n"
    "Hint=Label Hint\n"
    "ButtonHint=Press me|Presses the button\n"
    "Group=A Group\n"
    "Placeholder=Type here\n"
    "Column=Name\n"
    "Node=Top Node\n"
    "Action=An Action\n"
    "Band=Main Toolbar\n"
    "Page=First Page\n"
    "Filter=Groups (*.kgf);;All files (*)\n"
    "MenuItem=Not in a menu\n"
    "[MAIN]\n"
    "Menu=Tools\n"
    "Open=Open...\n"
    "More=More\n"
    "Deep=Deep Item\n"
    "DeepHint=Deep|Goes deep\n"
    "[OTHER]\n"
    "Open=Other Open\n"
    "OnlyOther=Other Only\n";

class WidgetTranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString path = FDir.filePath("lang.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLanguageFile);
    file.close();
    InstallLanguage(std::make_unique<TStringLoader>(path));
  }
  void TearDown() override { InstallLanguage(nullptr); }

 private:
  QTemporaryDir FDir;
};
}  // namespace

TEST_F(WidgetTranslationTest, FormTranslatesEveryTextOfItsParts) {
  QDialog form;
  form.setWindowTitle("__Caption");
  auto* label = new QLabel("__Label", &form);
  label->setToolTip("__Hint");
  auto* button = new QPushButton("~~OK", &form);
  button->setToolTip("__ButtonHint");
  button->setStatusTip("__ButtonHint");
  auto* literal = new QPushButton("_Label", &form);
  auto* missing = new QPushButton("__Missing", &form);
  auto* group = new QGroupBox("__Group", &form);
  auto* edit = new QLineEdit(group);
  edit->setPlaceholderText("__Placeholder");
  edit->setText("~~Yes");
  auto* tree = new QTreeWidget(group);
  tree->setHeaderLabels({"__Column", "Literal"});
  auto* top = new QTreeWidgetItem(tree, {"__Node", "__Missing"});
  auto* child = new QTreeWidgetItem(top, {"~~Yes"});
  auto* action = new QAction("__Action", &form);
  auto* toolBar = new QToolBar("__Band", &form);
  auto* tabs = new QTabWidget(&form);
  tabs->addTab(new QWidget, "__Page");
  auto* menu = new QMenu(&form);
  QAction* menuItem = menu->addAction("__MenuItem");

  TranslateForm(&form, "FORM");

  EXPECT_EQ(form.windowTitle(), "Form Title");
  EXPECT_EQ(label->text(), "A Label");
  EXPECT_EQ(label->toolTip(), "__Hint") << "a label translates its text only";
  EXPECT_EQ(button->text(), "Fine");
  EXPECT_EQ(button->toolTip(), "Press me");
  EXPECT_EQ(button->statusTip(), "Presses the button");
  EXPECT_EQ(literal->text(), "_Label");
  EXPECT_EQ(missing->text(), "__Missing");
  EXPECT_EQ(group->title(), "A Group");
  EXPECT_EQ(edit->placeholderText(), "Type here");
  EXPECT_EQ(edit->text(), "Sure");
  EXPECT_EQ(tree->headerItem()->text(0), "Name");
  EXPECT_EQ(tree->headerItem()->text(1), "Literal");
  EXPECT_EQ(top->text(0), "Top Node");
  EXPECT_EQ(top->text(1), "__Missing");
  EXPECT_EQ(child->text(0), "Sure");
  EXPECT_EQ(action->text(), "An Action");
  EXPECT_EQ(toolBar->windowTitle(), "Main Toolbar");
  EXPECT_EQ(tabs->tabText(0), "First Page");
  EXPECT_EQ(menuItem->text(), "__MenuItem") << "menus are translated only when they open";
}

TEST_F(WidgetTranslationTest, HeadersOfModelViewsAndFileDialogFilters) {
  QDialog form;
  QStandardItemModel model(1, 2);
  model.setHorizontalHeaderLabels({"__Column", "~~OK"});
  auto* view = new QTableView(&form);
  view->setModel(&model);
  auto* dialog = new QFileDialog(&form);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setNameFilters({"__Filter", "Text (*.txt)"});

  TranslateForm(&form, "FORM");

  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Name");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Fine");
  EXPECT_EQ(dialog->nameFilters(), QStringList({"Groups (*.kgf)", "All files (*)", "Text (*.txt)"}));
}

TEST_F(WidgetTranslationTest, MenuIsTranslatedOnceWithItsSubmenus) {
  QMenu menu("__Menu");
  QAction* open = menu.addAction("__Open");
  QAction* onlyOther = menu.addAction("__OnlyOther");
  QMenu* more = menu.addMenu("__More");
  QAction* deep = more->addAction("__Deep");
  deep->setStatusTip("__DeepHint");

  TranslateMenu(&menu, "MAIN");
  EXPECT_EQ(menu.title(), "Tools");
  EXPECT_EQ(open->text(), "Open...");
  EXPECT_EQ(onlyOther->text(), "__OnlyOther");
  EXPECT_EQ(more->title(), "More");
  EXPECT_EQ(deep->text(), "Deep Item");
  EXPECT_EQ(deep->toolTip(), "Deep Item");
  EXPECT_EQ(deep->statusTip(), "Goes deep");

  open->setText("__Open");
  deep->setText("__Open");
  TranslateMenu(&menu, "OTHER");
  TranslateMenu(more, "OTHER");
  EXPECT_EQ(open->text(), "__Open");
  EXPECT_EQ(onlyOther->text(), "__OnlyOther");
  EXPECT_EQ(deep->text(), "__Open");
}
