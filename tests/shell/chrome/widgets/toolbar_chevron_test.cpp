// The toolbar's chevron menu lists what the bar has no room for.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QMouseEvent>
#include <QToolButton>
#include <memory>

#include "platform/folders.h"
#include "settings/language.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/toolbar_catalogue.h"
#include "shell/chrome/toolbar_chevron.h"

namespace {
// Installs the English texts for each test, so that items can be recognised by their wording, and
// removes them again because the language is shared by the process.
class ToolbarChevronTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  // Writes a separator as "-", so the order of items and separators can be checked in one list.
  static QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
  }
};

TEST_F(ToolbarChevronTest, ListsTheButtonsThatDoNotFitThenCustomize) {
  TCommandTable commands;
  QAction customize;
  int customized = 0;
  QObject::connect(&customize, &QAction::triggered, [&] { ++customized; });
  // Buttons 1 (hidden) and 15 (a check button) after a divider, 12 a drop-down.
  std::unique_ptr<QToolBar> bar(BuildMainToolbar({4, 5, 6, kToolbarDivider, 1, 12, kToolbarDivider, 15}, {1}, commands));
  QMenu sizes;
  sizes.addAction("Largest");
  sizes.addAction("Smallest");
  // Gives button 12 a menu of its own, which its entry in the chevron menu must offer as a
  // submenu.
  SetButtonMenu(bar.get(), 12, &sizes);
  commands.Action(TCommand::LoadImages)->setChecked(true);
  // 120 pixels is too narrow for all the buttons, so the later ones overflow.
  bar->resize(3 * 40, 40);
  bar->show();
  // The layout must have run before the menu is filled, because what fits is known only then.
  QApplication::processEvents();

  QMenu menu;
  FillToolbarChevronMenu(&menu, bar.get(), &customize);
  const QStringList texts = Texts(menu);
  // Guards the lookups of the first and last two entries below.
  ASSERT_GE(texts.size(), 4);
  // Button 4 comes first and still fits. Button 1 is left out for another reason: it was hidden by
  // choice, not for lack of room.
  EXPECT_FALSE(texts.contains(ToolbarButton(bar.get(), 4)->defaultAction()->toolTip()));
  EXPECT_FALSE(texts.contains(ToolbarButton(bar.get(), 1)->defaultAction()->toolTip()));
  EXPECT_NE(texts.first(), "-");  // no separator before the first item
  EXPECT_EQ(texts.last(), Language().GetGlobalText("Customize"));
  EXPECT_EQ(texts[texts.size() - 2], "-");

  // The entries carry the button's tooltip as their text, so that is what they are found by.
  const QString textSize = ToolbarButton(bar.get(), 12)->defaultAction()->toolTip();
  const QString images = ToolbarButton(bar.get(), 15)->defaultAction()->toolTip();
  for (QAction* item : menu.actions()) {
    if (item->text() == textSize) {
      ASSERT_NE(item->menu(), nullptr);
      EXPECT_EQ(Texts(*item->menu()), (QStringList{"Largest", "Smallest"}));
    }
    if (item->text() == images) EXPECT_TRUE(item->isChecked());
  }
  // The loop above checks nothing if no entry matches; these two lines make sure that both were
  // there.
  EXPECT_TRUE(texts.contains(textSize));
  EXPECT_TRUE(texts.contains(images));
  // The last entry must trigger the caller's own action.
  menu.actions().last()->trigger();
  EXPECT_EQ(customized, 1);
}

// The chevron opens the menu instead of unfolding the bar.
TEST_F(ToolbarChevronTest, TheChevronOpensTheMenu) {
  TCommandTable commands;
  QAction customize;
  std::unique_ptr<QToolBar> bar(BuildMainToolbar(DefaultToolbarLayout(), {}, commands));
  UseToolbarChevronMenu(bar.get(), &customize);
  bar->resize(120, 40);
  bar->show();
  QApplication::processEvents();
  // This is the name Qt itself gives the extension button of a toolbar.
  auto* chevron = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
  ASSERT_NE(chevron, nullptr);
  // A full click is sent, press and release, so the test holds whichever of the two opens the
  // menu. The held buttons are Left on the press and none on the release, as with a real mouse.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, QPointF(3, 3), chevron->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chevron, &click);
  }
  auto* menu = bar->findChild<QMenu*>("pmToolBarExtender");
  ASSERT_NE(menu, nullptr);
  // The menu is open while the test goes on, so it must be shown without blocking.
  EXPECT_TRUE(menu->isVisible());
  // More than two entries means that something stands besides the separator and Customize.
  EXPECT_GT(menu->actions().size(), 2);
  menu->close();
}
}  // namespace
