/*
 * Checks that menus, toolbar buttons and the tray all take their texts, icons and states from one
 * command table. Each test builds a fresh TCommandTable, builds the widgets on top of it, changes
 * a command or clicks a button and looks at the other side. The text tests run with the English
 * language file installed and remove it afterwards; the others run without one and compare states,
 * tags or differences between texts. The last test also swaps the application's icon theme and has
 * to put it back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "platform/folders.h"
#include "settings/language.h"
#include "shell/chrome/command_icons.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/menus.h"
#include "shell/chrome/toolbar_catalogue.h"
#include "shell/chrome/tray_icon.h"
#include "ui/language/widget_translation.h"

namespace {
// Listed by hand, so a new TMenuId is checked only once it is added here.
constexpr TMenuId kAllMenus[] = {TMenuId::File,  TMenuId::Edit, TMenuId::View,     TMenuId::Favorites, TMenuId::KelionGroups,
                                 TMenuId::Tools, TMenuId::Tabs, TMenuId::Security, TMenuId::Help};

// Recognises the marks of a text that was never looked up or not found; a lookup without a
// language file, for one, gives a text with UNDEFINED in it.
bool LooksUntranslated(const QString& text) {
  return text.startsWith(QLatin1String("__")) || text.startsWith(QLatin1String("~~")) || text.contains("UNDEFINED");
}

// Walks the submenus recursively and collects every finding instead of stopping at the first, so
// one failed run lists them all. An action that opens a submenu is judged by that submenu's title
// rather than by its own text.
void CollectUntranslated(const QMenu* menu, QStringList& found) {
  if (LooksUntranslated(menu->title())) found.append(menu->objectName() + " title " + menu->title());
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (action->menu() != nullptr) CollectUntranslated(action->menu(), found);
    else if (LooksUntranslated(action->text()) || LooksUntranslated(action->statusTip()))
      found.append(menu->objectName() + ": " + action->text());
  }
}

// The program's English texts, as the main window has them.
class ChromeTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    // A failed assertion here keeps the test body from running, so a missing file shows up as one
    // clear message and not as a long list of untranslated texts.
    ASSERT_TRUE(Language().Contains("MAIN", "MenuFile")) << "the English language file is laid beside the tests";
  }
  // The language is shared by the whole process; removing it keeps later tests independent of the
  // order they run in.
  void TearDown() override { InstallLanguage(nullptr); }
};

// Installs no language, so its tests must not expect real English texts.
class Chrome : public ::testing::Test {};
}  // namespace

TEST_F(ChromeTexts, EveryMenuIsTranslatedWhenItFirstOpens) {
  TCommandTable commands;
  QWidget window;
  QStringList untranslated;
  for (TMenuId id : kAllMenus) {
    QMenu* menu = BuildMenu(id, commands, &window);
    // The translation happens when the menu is about to open, so the signal is sent by hand and no
    // menu has to appear on the screen.
    Q_EMIT menu->aboutToShow();
    CollectUntranslated(menu, untranslated);
  }
  EXPECT_TRUE(untranslated.isEmpty()) << qPrintable(untranslated.join("\n"));
}

TEST_F(ChromeTexts, EveryCommandAndButtonHasItsTexts) {
  TCommandTable commands;
  QStringList untranslated;
  // Relies on the command values running from 0 to kCommandCount - 1 without gaps, as each index
  // is cast to a command.
  for (int index = 0; index < kCommandCount; ++index) {
    const QAction* action = commands.Action(static_cast<TCommand>(index));
    if (action->text().isEmpty() || LooksUntranslated(action->text()) || LooksUntranslated(action->toolTip()))
      untranslated.append(QString::number(index) + ": " + action->text());
  }
  // The toolbar has no parent, so the pointer owns it. It is declared after the command table and
  // is therefore destroyed before the actions it shows. The empty second argument hides no button.
  std::unique_ptr<QToolBar> toolbar(BuildMainToolbar(DefaultToolbarLayout(), {}, commands));
  TMenuBar menuBar;
  for (const QToolButton* button : toolbar->findChildren<QToolButton*>() + menuBar.findChildren<QToolButton*>()) {
    if (LooksUntranslated(button->text()) || LooksUntranslated(button->toolTip()))
      untranslated.append(button->objectName() + ": " + button->text());
  }
  TTrayIcon tray;
  for (const QAction* action : tray.Menu()->actions())
    if (LooksUntranslated(action->text())) untranslated.append("tray: " + action->text());
  EXPECT_TRUE(untranslated.isEmpty()) << qPrintable(untranslated.join("\n"));
  EXPECT_EQ(commands.Action(TCommand::Close)->text(), Language().GetText("MAIN", "MenuFileClose") + "\tCtrl+W")
      << "the menu shows the shortcut after a tab";
}

TEST_F(Chrome, UnavailableCommandsStayDisabled) {
  TCommandTable commands;
  // A command is enabled only when it is both available and enabled. Here SetEnabled alone changes
  // nothing until SetAvailable follows.
  EXPECT_FALSE(commands.Action(TCommand::OrganizeFavorites)->isEnabled()) << "its feature is not there yet";
  commands.SetEnabled(TCommand::OrganizeFavorites, true);
  EXPECT_FALSE(commands.Action(TCommand::OrganizeFavorites)->isEnabled());
  commands.SetAvailable(TCommand::OrganizeFavorites, true);
  EXPECT_TRUE(commands.Action(TCommand::OrganizeFavorites)->isEnabled());

  // The reverse case: the command is available but was disabled by its state, and making it
  // available again must not enable it.
  commands.SetEnabled(TCommand::Back, false);
  commands.SetAvailable(TCommand::Back, true);
  EXPECT_FALSE(commands.Action(TCommand::Back)->isEnabled()) << "availability does not override the page's state";
}

TEST_F(Chrome, CtrlNShowsOnTheItemNewTabLoads) {
  struct TCase {
    int NewAction;
    const char *Blank, *Current, *Home;
  };
  // Ctrl+N moves to the item that a new tab would load and replaces that item's own shortcut. With
  // action 1, for example, Current shows Ctrl+N instead of Ctrl+M, and Blank, which has no other
  // shortcut, shows none.
  const TCase cases[] = {{0, "Ctrl+N", "Ctrl+M", "Ctrl+Shift+H"},
                         {1, "", "Ctrl+N", "Ctrl+Shift+H"},
                         {2, "", "Ctrl+M", "Ctrl+N"}};
  TCommandTable commands;
  // Takes what follows the first tab in the item's text, which is empty when the item shows no
  // shortcut.
  const auto shortcut = [&](TCommand command) { return commands.Action(command)->text().section(u'\t', 1); };
  for (const TCase& c : cases) {
    // The same table serves all three rows, so each call must also take back what the previous one
    // set.
    commands.ShowNewTabShortcuts(c.NewAction);
    EXPECT_EQ(shortcut(TCommand::NewBlank), c.Blank) << c.NewAction;
    EXPECT_EQ(shortcut(TCommand::NewCurrent), c.Current) << c.NewAction;
    EXPECT_EQ(shortcut(TCommand::NewHome), c.Home) << c.NewAction;
  }
}

TEST_F(Chrome, AutoRefreshItemFollowsTheStoredIntervalAndItemsAreExclusive) {
  TCommandTable commands;
  // Returns a list rather than a single value, so two items checked at once would be noticed.
  const auto checkedAutoRefresh = [&] {
    QList<int> checked;
    for (TCommand command : {TCommand::AutoRefresh0, TCommand::AutoRefresh15, TCommand::AutoRefresh30,
                             TCommand::AutoRefresh60, TCommand::AutoRefresh120, TCommand::AutoRefresh300})
      if (commands.Action(command)->isChecked()) checked.append(AutoRefreshInterval(command));
    return checked;
  };
  commands.CheckAutoRefresh(300000);
  EXPECT_EQ(checkedAutoRefresh(), QList<int>({300000})) << "the stored interval's item is checked at start";
  // The item checked just before must be cleared, and AutoRefresh0 is not checked in its place.
  commands.CheckAutoRefresh(0);
  EXPECT_TRUE(checkedAutoRefresh().isEmpty()) << "no item is checked while auto refresh is off";

  commands.Action(TCommand::AutoRefresh300)->trigger();
  commands.Action(TCommand::AutoRefresh15)->trigger();
  EXPECT_FALSE(commands.Action(TCommand::AutoRefresh300)->isChecked());
  EXPECT_TRUE(commands.Action(TCommand::AutoRefresh15)->isChecked());
  // The text sizes exclude one another too, also when they are set by code and not by a click.
  commands.SetChecked(TCommand::TextSize4, true);
  commands.SetChecked(TCommand::TextSize2, true);
  EXPECT_FALSE(commands.Action(TCommand::TextSize4)->isChecked());
}

TEST_F(Chrome, DefaultToolbarLayout) {
  TCommandTable commands;
  std::unique_ptr<QToolBar> toolbar(BuildMainToolbar(DefaultToolbarLayout(), DefaultHiddenButtons(), commands));
  QList<int> tags;
  QList<int> shown;
  for (const QAction* action : toolbar->actions()) {
    // Each action on the bar carries its button number in the property "tag"; -1 stands for a
    // divider.
    const int tag = action->property("tag").toInt();
    tags.append(tag);
    // Asks the action and not the button, because the bar itself is never shown here and its
    // widgets would all count as invisible.
    if (tag != kToolbarDivider && action->isVisible()) shown.append(tag);
  }
  // Hidden buttons keep their place on the bar, so all the numbers from 0 to 21 appear here.
  EXPECT_EQ(tags, QList<int>({0, 1, 2, 3, -1, 4, 5, 6, 7, -1, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, 16, 17, 18, 19,
                              20, 21}));
  // Missing against the list above are 1, 17, 18, 19 and 20, the buttons hidden by default.
  EXPECT_EQ(shown, QList<int>({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21}));
  EXPECT_EQ(ToolbarButton(toolbar.get(), 16)->objectName(), "tbFullScreen");
}

TEST_F(Chrome, ADamagedLayoutSkipsUnknownAndRepeatedButtons) {
  TCommandTable commands;
  // 99 and -7 are no known buttons and the second 4 is a repeat, so all three are dropped, while
  // the divider and the order of the rest stay.
  std::unique_ptr<QToolBar> toolbar(BuildMainToolbar({4, 99, -7, 4, -1, 5}, {}, commands));
  QList<int> tags;
  for (const QAction* action : toolbar->actions()) tags.append(action->property("tag").toInt());
  EXPECT_EQ(tags, QList<int>({4, -1, 5}));
  // Asking for a button that is not on the bar gives null, so callers with a custom layout must
  // check.
  EXPECT_EQ(ToolbarButton(toolbar.get(), 6), nullptr);
}

TEST_F(Chrome, ToolbarButtonsRunAndFollowTheirCommands) {
  TCommandTable commands;
  std::unique_ptr<QToolBar> toolbar(BuildMainToolbar(DefaultToolbarLayout(), {}, commands));
  int fullScreenRuns = 0;
  QObject::connect(commands.Action(TCommand::FullScreen), &QAction::triggered, [&] { ++fullScreenRuns; });
  QToolButton* fullScreen = ToolbarButton(toolbar.get(), 16);
  // One click must run the command exactly once and leave both the action and the button checked.
  fullScreen->click();
  EXPECT_EQ(fullScreenRuns, 1);
  EXPECT_TRUE(commands.Action(TCommand::FullScreen)->isChecked());
  EXPECT_TRUE(fullScreen->isChecked());
  commands.SetChecked(TCommand::FullScreen, false);
  EXPECT_FALSE(fullScreen->isChecked()) << "the button is up again when full screen ends elsewhere";

  QToolButton* back = ToolbarButton(toolbar.get(), 2);
  // The state is set on the command alone; the button has to follow it.
  commands.SetEnabled(TCommand::Back, false);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(ToolbarButton(toolbar.get(), 9)->isEnabled()) << "add to favorites is not there yet";
}

TEST_F(Chrome, RuntimeItemsAreClearedBelowTheFixedOnes) {
  TCommandTable commands;
  QWidget window;
  QMenu* tools = BuildMenu(TMenuId::Tools, commands, &window);
  // Counted before anything is added, since this number is where the runtime items begin.
  const int fixed = int(tools->actions().size());
  EXPECT_EQ(RuntimeItemsStart(tools), fixed);
  tools->addAction("Extension");
  tools->addMenu("Extension menu");
  ClearRuntimeItems(tools);
  EXPECT_EQ(tools->actions().size(), fixed);
  // Clearing must delete the added submenu and not just take its action away. No event loop runs
  // in between, so it has to be gone at once.
  EXPECT_TRUE(tools->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size() == 2) << "Mail and Load stay";

  QMenu* file = BuildMenu(TMenuId::File, commands, &window);
  QMenu* reopen = FindSubmenu(file, TSubmenu::FileReopen);
  ASSERT_NE(reopen, nullptr);
  // This submenu has no fixed items, so its runtime items start at 0.
  EXPECT_EQ(RuntimeItemsStart(reopen), 0);
  // A submenu that belongs to another menu is not found, and the answer is null.
  EXPECT_EQ(FindSubmenu(file, TSubmenu::ViewGoTo), nullptr);
}

TEST_F(Chrome, TrayToggleItemFollowsTheWindow) {
  TTrayIcon tray;
  int toggles = 0;
  QObject::connect(&tray, &TTrayIcon::ToggleRequested, [&] { ++toggles; });
  // The toggle is the tray menu's first item. Its text is compared only with its own later text,
  // so no language file is needed.
  const QString minimise = tray.Menu()->actions().first()->text();
  tray.SetHidden(true);
  EXPECT_NE(tray.Menu()->actions().first()->text(), minimise);
  tray.Menu()->actions().first()->trigger();
  EXPECT_EQ(toggles, 1);
}

// The pointer left the button while its menu held the mouse: once the menu
// closes the button is drawn flat again, on the menu bar as on the toolbar.
TEST_F(Chrome, AButtonIsNoLongerHotAfterItsMenuClosesWithThePointerElsewhere) {
  // Declared before the window, whose children use its actions, so that it is destroyed after
  // them.
  TCommandTable commands;
  QWidget window;
  auto* bar = new TMenuBar(&window);
  QToolBar* toolbar = BuildMainToolbar(DefaultToolbarLayout(), {}, commands, &window);
  QMenu* file = BuildMenu(TMenuId::File, commands, &window);
  // Both buttons share one menu, so each must reset itself when that menu closes.
  bar->SetMenu(TMenuId::File, file);
  SetButtonMenu(toolbar, 0, file);
  window.show();
  for (QToolButton* button : {bar->Button(TMenuId::File), ToolbarButton(toolbar, 0)}) {
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    button->setAttribute(Qt::WA_UnderMouse, true);  // as the pointer's entering leaves it
    // Unlike exec, popup returns at once, which lets the test move the pointer while the menu is
    // open.
    file->popup(button->mapToGlobal(QPoint(0, button->height())));
    QCursor::setPos(window.mapToGlobal(QPoint(window.width() - 1, window.height() - 1)));
    file->hide();
    // Lets a reset that was queued when the menu closed take place before the check.
    QApplication::processEvents();
    EXPECT_FALSE(button->underMouse()) << qPrintable(button->objectName());
  }
}

// A desktop whose icon theme has none of the pictures (hicolor alone): each
// button still shows what its command does, from the fallback theme or
// drawn, and the same picture as the command's menu item.
TEST_F(Chrome, EveryButtonShowsWhatItsCommandDoesAsItsMenuItemDoes) {
  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString theme = QIcon::themeName();
  // The theme is narrowed before the commands and menus are built, so that the icons they take
  // cannot come from the desktop's own theme.
  QIcon::setThemeSearchPaths({"/usr/share/icons"});
  QIcon::setThemeName("hicolor");
  InstallFallbackIconTheme();
  TCommandTable commands;
  QWidget window;
  QToolBar* toolbar = BuildMainToolbar(DefaultToolbarLayout(), {}, commands, &window);
  QMenu* view = BuildMenu(TMenuId::View, commands, &window);

  const std::pair<int, const char*> themed[] = {
      {0, "tab-new"}, {4, "process-stop"}, {6, "go-home"}, {11, "mail-unread"}, {13, "document-print"}};
  // Only an icon that came from a theme has a name, so this tells the fallback theme's pictures
  // from drawn ones.
  for (const auto& [number, name] : themed) EXPECT_EQ(ToolbarButton(toolbar, number)->icon().name(), name) << number;
  // QIcon has no comparison, so both icons are rendered at 16 pixels and the images compared.
  const auto image = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
  for (int number = 0; number < kToolbarButtonCount; ++number) {
    const QIcon button = ToolbarButton(toolbar, number)->icon();
    const TCommand command = ToolbarButtonDef(number)->Command;
    // The text size button stands for a whole submenu, so its picture is compared with that
    // submenu's icon and not with the icon of the command TextSize2.
    const QIcon item = command == TCommand::TextSize2 ? FindSubmenu(view, TSubmenu::ViewTextSize)->icon()
                                                      : commands.Action(command)->icon();
    // Two empty icons would give equal images, so the comparison alone could pass with no picture
    // at all.
    EXPECT_FALSE(button.isNull()) << number;
    EXPECT_EQ(image(button), image(item)) << number;
  }
  // The icon theme belongs to the whole application; leaving it changed would affect tests that
  // run later.
  QIcon::setThemeName(theme);
  QIcon::setThemeSearchPaths(searchPaths);
}
