// The address band in the real main window on the fake engine: what typed
// text opens, the typed-address list, the drop-down, completion and the
// list menus.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "integration/engine_info.h"
#include "integration/typed_urls.h"
#include "platform/folders.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/list_file.h"
#include "settings/options.h"
#include "shell/address_bar/address_bar.h"
#include "shell/address_bar/address_box.h"
#include "shell/address_bar/link_icon.h"
#include "shell/chrome/commands.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/startup_state.h"
#include "support/wait_for.h"

namespace {

class AddressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWebBrowserFactory([](QWidget* parent) { return new TFakeWebBrowser(parent); });
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    Options().SetBool(TBoolOption::ConfirmShutdown, false);
    Options().SetStr(TStrOption::StartupMode, "Blank");
    Options().SetBool(TBoolOption::AddressNewWin, false);
    StartupState() = TStartupState();
  }
  void TearDown() override { InstallLanguage(nullptr); }

  // The window made after the lists and options of a test are in place.
  TfrmMain& Window() {
    if (!FWindow) {
      FWindow = std::make_unique<TfrmMain>();
      FWindow->show();
    }
    return *FWindow;
  }
  TAddressBar& Bar() { return *Window().findChild<TAddressBar*>("tbAddressBar"); }
  TAddressBox& Box() { return *Window().findChild<TAddressBox*>("cboAddress"); }
  QStringList Addresses() {
    QStringList addresses;
    for (const TBrowserTab* tab : Window().Tabs().Pages()) addresses << tab->LocationURL();
    return addresses;
  }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) {
    QWidget* target = Box().view()->isVisible() ? static_cast<QWidget*>(Box().view()) : Box().lineEdit();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
  }
  void Type(const QString& text) {
    for (const QChar c : text) Press(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(), {}, c);
  }
  // Opens the list and chooses a row with Enter, as the person would.
  void Choose(int row) {
    Box().showPopup();
    Box().view()->setCurrentIndex(Box().model()->index(row, 0));
    Press(Qt::Key_Return);
  }
  // Replaces the box's text as the person would, then presses Enter.
  void Enter(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Box().lineEdit()->selectAll();
    Type(text);
    Press(Qt::Key_Return, modifiers);
  }

  std::unique_ptr<TfrmMain> FWindow;
};

// The default lists and affixes, as a first start writes them.
TEST_F(AddressBarTest, WhatTypedTextOpensAndInWhichTab) {
  const struct {
    const char* Name;
    QString Text;
    Qt::KeyboardModifiers Modifiers;
    QStringList Tabs;  // after the first tab showed http://first.test/
  } cases[] = {
      {"a quick-search keyword, in a new tab", "g qt widgets", {},
       {"http://first.test/", "https://www.google.com/search?q=qt+widgets"}},
      {"an alias in any letter case, in a new tab", "MAIL", {}, {"http://first.test/", "https://mail.google.com/"}},
      {"Ctrl+Enter on a bare word", "example", Qt::ControlModifier, {"http://www.example.com"}},
      {"Ctrl+Shift+Enter", "example", Qt::ControlModifier | Qt::ShiftModifier, {"http://www.example.org"}},
      {"Ctrl+Enter on www.w", "www.w", Qt::ControlModifier, {"http://www.www.w.com"}},
      {"a host without scheme", "qt.io/docs", {}, {"http://qt.io/docs"}},
      {"two words that are no keyword: a search", "hello world", {},
       {"https://duckduckgo.com/?q=hello+world"}},
      {"one word that is no host: a search", "qtwidgets", {}, {"https://duckduckgo.com/?q=qtwidgets"}},
  };
  for (const auto& c : cases) {
    FWindow.reset();
    Window().OpenLocation("http://first.test/", false);
    Enter(c.Text, c.Modifiers);
    EXPECT_EQ(Addresses(), c.Tabs) << c.Name;
    EXPECT_EQ(Box().currentText(), c.Tabs.last()) << c.Name;
    EXPECT_EQ(Bar().History().value(0), c.Tabs.last()) << c.Name << ": the typed address leads the list";
  }
  EXPECT_TRUE(QFile::exists(DataFolder() + "aliases.dat"));
  EXPECT_TRUE(QFile::exists(DataFolder() + "qsearch.dat"));
  EXPECT_EQ(EngineStartPage(), MakerPageUrl("home.html")) << "a fresh profile starts from our home page";
}

// Only what was typed is kept: pages opened otherwise, and entries chosen
// from the list, do not reorder it. The list keeps 25 and is stored at exit.
TEST_F(AddressBarTest, TheTypedListKeepsOnlyTypedAddressesAndAtMost25) {
  SaveTypedUrls({"http://old.test/"});
  Window().OpenLocation("http://outside.test/", false);
  EXPECT_EQ(Bar().History(), QStringList({"http://old.test/"}));
  for (int i = 1; i <= 25; ++i) Enter(QString("http://%1.test/").arg(i));
  EXPECT_EQ(Bar().History().size(), 25);
  EXPECT_EQ(Bar().History().first(), "http://25.test/");
  EXPECT_FALSE(Bar().History().contains("http://old.test/")) << "the 26th pushed the oldest out";
  EXPECT_EQ(Box().count(), 25);

  Choose(Box().findText("http://3.test/"));
  EXPECT_EQ(Window().ActiveUrl(), "http://3.test/");
  EXPECT_EQ(Bar().History().first(), "http://25.test/") << "a chosen entry is not moved up";
  FWindow.reset();
  EXPECT_EQ(LoadTypedUrls(25).first(), "http://25.test/");
  EXPECT_EQ(LoadTypedUrls(25).size(), 25);
}

// Go opens the box's text as Enter does and keeps it; each of the band's
// buttons follows its option.
TEST_F(AddressBarTest, GoOpensTheTypedTextAndTheButtonsFollowTheirOptions) {
  Options().SetBool(TBoolOption::ShowAddrTools, false);
  Box().lineEdit()->selectAll();
  Type("MAIL");
  Window().findChild<QToolButton*>("tbGo")->click();
  EXPECT_EQ(Window().ActiveUrl(), "https://mail.google.com/");
  EXPECT_EQ(Bar().History(), QStringList({"https://mail.google.com/"}));
  EXPECT_TRUE(Window().findChild<QToolButton*>("tbGo")->isVisible());
  EXPECT_FALSE(Window().findChild<QToolButton*>("tbAddrTools")->isVisible());
  Bar().SetShowGo(false);
  Bar().SetShowAddrTools(true);
  EXPECT_FALSE(Window().findChild<QToolButton*>("tbGo")->isVisible());
  EXPECT_TRUE(Window().findChild<QToolButton*>("tbAddrTools")->isVisible());
}

// Esc closes the list and puts the page's address back; nothing opens.
// An entry chosen opens, unless it is the page shown.
TEST_F(AddressBarTest, TheDropDownOpensAChosenEntryButNothingAfterEsc) {
  SaveTypedUrls({"http://a.test/", "http://b.test/"});
  Window().OpenLocation("http://a.test/", false);
  const auto& control = *static_cast<TFakeWebBrowser*>(Window().GetActivePage()->Browser()->Control());
  const QStringList visited = control.History();

  Box().showPopup();
  ASSERT_TRUE(Box().view()->isVisible());
  Box().view()->setCurrentIndex(Box().model()->index(1, 0));
  Box().lineEdit()->setText("typed meanwhile");
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Box().view()->isVisible());
  EXPECT_EQ(Box().currentText(), "http://a.test/");
  EXPECT_EQ(control.History(), visited);

  Choose(0);  // the page shown
  EXPECT_FALSE(Box().view()->isVisible());
  EXPECT_EQ(control.History(), visited);
  Choose(1);
  EXPECT_EQ(control.History(), visited + QStringList{"http://b.test/"});
  EXPECT_EQ(Window().Tabs().PageCount(), 1);

  // Leaving the box with an entry's text in it chooses nothing.
  Box().lineEdit()->setText("http://a.test/");
  Q_EMIT Box().lineEdit()->editingFinished();
  EXPECT_EQ(control.History(), visited + QStringList{"http://b.test/"});
}

// A page that moves on while the person types does not overwrite the box
// for five seconds.
TEST_F(AddressBarTest, TypingHoldsTheBoxForFiveSeconds) {
  qint64 now = 100000;
  Bar().SetClock([&] { return now; });
  Window().OpenLocation("http://page.test/", false);
  Box().lineEdit()->selectAll();
  Type("half typed");
  now += 4000;
  Window().GetActivePage()->NavigateTo("http://redirected.test/");
  EXPECT_EQ(Box().currentText(), "half typed");
  now += 1001;
  Window().ShowAddress("http://redirected.test/");
  EXPECT_EQ(Box().currentText(), "http://redirected.test/");
}

// The older completion style completes inline from the typed list, with the
// rule for addresses typed without "http://".
TEST_F(AddressBarTest, InlineCompletionSelectsWhatWasNotTyped) {
  SaveTypedUrls({"http://ab.com/"});
  Options().SetAutoCompleteStyle(TAutoCompleteStyle::acIE4);
  Box().lineEdit()->clear();
  Type("a");
  EXPECT_EQ(Box().currentText(), "ab.com/");
  EXPECT_EQ(Box().lineEdit()->selectedText(), "b.com/");
  Box().lineEdit()->clear();
  Type("h");
  EXPECT_EQ(Box().currentText(), "http://ab.com/");
  EXPECT_EQ(Box().lineEdit()->selectionStart(), 1);
  Box().lineEdit()->clear();
  Type("x");
  EXPECT_EQ(Box().currentText(), "x");
}

// Pages visited in any tab, and never typed, come from the history of
// visited pages, most visited first.
TEST_F(AddressBarTest, DropDownCompletionOffersVisitedPagesFromTheHistory) {
  Options().SetAutoCompleteStyle(TAutoCompleteStyle::acIE5);
  Window().OpenLocation("http://docs.test/once", false);
  Window().OpenLocation("http://docs.test/often", true);
  Window().OpenLocation("http://docs.test/often", true);

  Box().lineEdit()->selectAll();
  Type("docs");
  QCompleter* completer = Box().lineEdit()->completer();
  ASSERT_NE(completer, nullptr);
  QStringList offered;
  for (int row = 0; row < completer->model()->rowCount(); ++row)
    offered << completer->model()->index(row, 0).data(Qt::UserRole + 1).toString();
  EXPECT_EQ(offered, QStringList({"http://docs.test/often", "http://docs.test/once"}));
}

// The newer style offers the typed addresses and the closed tabs with their
// titles, and is off while the list is down.
TEST_F(AddressBarTest, DropDownCompletionOffersTypedAndClosedPages) {
  SaveTypedUrls({"http://qt.test/typed"});
  Options().SetAutoCompleteStyle(TAutoCompleteStyle::acIE5);
  Window().OpenLocation("http://qt.test/closed", false);
  Window().GetActivePage()->Browser()->Control();
  Window().OpenLocation("http://other.test/", true);
  Window().Tabs().CloseTab(Window().Tabs().Page(0));
  ASSERT_TRUE(WaitFor([&] { return !Window().Tabs().ClosedTabs().isEmpty(); }));

  Box().lineEdit()->selectAll();
  Type("qt");
  QCompleter* completer = Box().lineEdit()->completer();
  ASSERT_NE(completer, nullptr);
  QStringList offered;
  for (int row = 0; row < completer->model()->rowCount(); ++row)
    offered << completer->model()->index(row, 0).data(Qt::UserRole + 1).toString();
  EXPECT_EQ(offered, QStringList({"http://qt.test/typed", "http://qt.test/closed"}));

  Box().showPopup();
  EXPECT_EQ(Box().lineEdit()->completer(), nullptr);
  Box().hidePopup();
  EXPECT_EQ(Box().lineEdit()->completer(), completer);

  // An empty list does not open, and the completion stays.
  Box().clear();
  Box().showPopup();
  EXPECT_EQ(Box().lineEdit()->completer(), completer);
}

TEST_F(AddressBarTest, ADroppedShortcutOpensItsTarget) {
  const QString shortcut = QDir::tempPath() + "/vk-drop-test.url";
  QFile file(shortcut);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[InternetShortcut]\r\nURL=http://target.test/\r\n");
  file.close();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(shortcut)});
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Delivered as the drag-and-drop machinery does, past its own checks.
  static_cast<QObject&>(Box()).event(&drop);
  EXPECT_EQ(Window().ActiveUrl(), "http://target.test/");
  EXPECT_TRUE(Bar().History().isEmpty()) << "a drop is not typed";
  QFile::remove(shortcut);
}

TEST(LinkIconDrag, OffersTheAddressAsTextAsALinkAndAsAShortcutFile) {
  QTemporaryDir folder;
  std::unique_ptr<QMimeData> data(ShortcutDragData({"http://a.test/x", "Qt: Widgets"}, folder.path()));
  EXPECT_EQ(data->text(), "http://a.test/x");
  EXPECT_EQ(data->data("text/x-moz-url"), QByteArray("http://a.test/x\nQt: Widgets"));
  ASSERT_EQ(data->urls().size(), 1);
  QFile file(data->urls().first().toLocalFile());
  EXPECT_EQ(QFileInfo(file).fileName(), "Qt Widgets.url");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("[InternetShortcut]\r\nURL=http://a.test/x\r\n"));
}

TEST_F(AddressBarTest, ClearAddressHistoryAsksFirst) {
  SaveTypedUrls({"http://a.test/"});
  const auto answer = [](bool yes) {
    QTimer::singleShot(0, [yes] {
      if (QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        yes ? dialog->accept() : dialog->reject();
    });
  };
  answer(false);
  Window().Commands().Action(TCommand::ClearAddressHistory)->trigger();
  EXPECT_EQ(LoadTypedUrls(25), QStringList({"http://a.test/"}));
  answer(true);
  Window().Commands().Action(TCommand::ClearAddressHistory)->trigger();
  EXPECT_TRUE(LoadTypedUrls(25).isEmpty());
  EXPECT_EQ(Box().count(), 0);
}

// The menus of the lists: the Search button's pages, the address tools and
// the translators; a translation template that cannot be formatted opens
// no tab.
TEST_F(AddressBarTest, TheListMenusOpenTheirEntries) {
  Options().SaveSearchEngines({"Find=https://find.test/?q=%s"});
  Options().SaveAddressTools({"Site=https://tool.test/{domain}?u={url}"});
  Options().SaveTranslators({"Bad=https://tr.test/?a=%s&b=%s", "Good=https://tr.test/?u=%s"});
  Window().OpenLocation("http://www.page.test/a", false);

  QMenu* search = Window().findChild<QMenu*>("pmSearch");
  ASSERT_NE(search, nullptr);
  Q_EMIT search->aboutToShow();
  Q_EMIT search->aboutToShow();
  ASSERT_EQ(search->actions().size(), 3) << "rebuilt on each opening below its fixed items";
  EXPECT_EQ(search->actions()[2]->text(), "Find");
  search->actions()[2]->trigger();
  EXPECT_EQ(Addresses().last(), "https://find.test/?q=");

  QMenu* tools = Bar().AddressToolsMenu();
  Window().Tabs().ActivatePage(Window().Tabs().Page(0));
  Q_EMIT tools->aboutToShow();
  ASSERT_EQ(tools->actions().size(), 3);
  tools->actions()[2]->trigger();
  EXPECT_EQ(Window().ActiveUrl(), "https://tool.test/page.test?u=http://www.page.test/a");

  Window().Tabs().ActivatePage(Window().Tabs().Page(0));
  QMenu* translate = Window().findChild<QMenu*>("mnuToolsTranslatePage");
  Q_EMIT translate->aboutToShow();
  ASSERT_EQ(translate->actions().size(), 4);
  const int tabs = Window().Tabs().PageCount();
  QString shown;
  QTimer::singleShot(0, [&] {
    if (QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      shown = dialog->windowTitle();
      dialog->accept();
    }
  });
  translate->actions()[2]->trigger();
  EXPECT_FALSE(shown.isEmpty()) << "the format error is shown";
  EXPECT_EQ(Window().Tabs().PageCount(), tabs);
  translate->actions()[3]->trigger();
  EXPECT_EQ(Window().ActiveUrl(), "https://tr.test/?u=http%3A%2F%2Fwww.page.test%2Fa");
}

}  // namespace
