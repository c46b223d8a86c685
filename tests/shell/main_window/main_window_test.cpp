#include "shell/main_window/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QUrl>
#include <QEnterEvent>
#include <QMenu>
#include <QToolButton>
#include <QDialog>
#include <QFileDialog>
#include <QTimer>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "integration/typed_urls.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/commands.h"
#include "shell/address_bar/address_box.h"
#include "shell/open_tabs/last_tabs.h"
#include "shell/startup/startup_state.h"
#include "shell/tab_strip/vk_status_bar.h"
#include "support/leave_questions.h"
#include "support/wait_for.h"
#include "fake_window_fixture.h"

namespace {

class MainWindowTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
    Options().SetBool(TBoolOption::ConfirmCloseAll, false);
  }

  static QStringList Addresses(TfrmMain& window) {
    QStringList addresses;
    for (const TBrowserTab* tab : window.Tabs().Pages()) addresses << tab->LocationURL();
    return addresses;
  }
  static void Run(TfrmMain& window, TCommand command) { window.Commands().Action(command)->trigger(); }
};

TEST_F(MainWindowTest, TheTabsOfTheLastRunComeBackInTheirOrderAndAreSavedAgainAtExit) {
  SaveOpenTabs({{0, false, false, "http://a.test/"}, {1, false, false, "http://b.test/?x=1&y=2"},
                {2, false, false, "http://c.test/"}});
  {
    TfrmMain window;
    window.show();
    EXPECT_EQ(Addresses(window), QStringList({"http://a.test/", "http://b.test/?x=1&y=2", "http://c.test/"}));
    EXPECT_EQ(window.GetActivePage(), window.Tabs().Page(2));
    window.Tabs().ActivatePage(window.Tabs().Page(0));
    window.close();
  }
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url3=http://c.test/", "url2=http://b.test/?x=1&y=2", "url1=http://a.test/"}));
}

// A tab whose page has not arrived yet (a restored tab behind, a slow
// server) is saved with the address it is loading, not left out.
TEST_F(MainWindowTest, ATabStillLoadingItsFirstPageIsSavedWithThatAddress) {
  SaveOpenTabs({{0, false, false, "http://slow.test/"}, {1, false, false, "http://b.test/"}});
  SetWebBrowserFactory([](QWidget* parent) {
    auto* control = new TFakeWebBrowser(parent);
    control->SetDeferred(true);
    return control;
  });
  {
    TfrmMain window;
    window.show();
    window.close();
  }
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=http://b.test/", "url1=http://slow.test/"}));
}

TEST_F(MainWindowTest, AnAddressGivenAtStartGetsATabOfItsOwnBesideTheRestoredOnes) {
  SaveOpenTabs({{0, false, false, "http://a.test/"}});
  StartupState().StartAddress = "http://given.test/";
  StartupState().StorePendingAddress("http://pending.test/");
  TfrmMain window;
  window.show();
  EXPECT_EQ(Addresses(window), QStringList({"http://a.test/", "http://given.test/", "http://pending.test/"}));
  EXPECT_TRUE(StartupState().StartAddress.isEmpty());
}

// A tab list that cannot be read does not stop the start: the failure is
// shown and the window opens with what it can.
TEST_F(MainWindowTest, AnUnreadableTabListIsReportedAndTheWindowStillOpens) {
  ASSERT_TRUE(QDir().mkpath(DataFolder() + "last.dat"));
  QString shown;
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      shown = dialog->windowTitle();
      dialog->close();
    }
  });
  StartupState().StartAddress = "http://given.test/";
  TfrmMain window;
  window.show();
  EXPECT_EQ(shown, "Varkelion");
  EXPECT_TRUE(Addresses(window).contains("http://given.test/"));
}

// Two kills in a row: the window opens with our page listing the saved
// tabs, and opens what its answer chooses.
class CrashLoopStartTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    SaveOpenTabs({{0, false, false, "http://a.test/"}, {1, false, false, "http://b.test/"},
                  {2, false, false, "http://c.test/"}});
    // What two runs killed in a row leave behind.
    QFile marker(DataFolder() + "running.dat");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("UncleanEnds=1\r\n");
  }
  static QString QuestionPage() { return MakerPageUrl("restore.html"); }
  static void Answer(TfrmMain& window, const QString& query) {
    window.GetActivePage()->NavigateTo(QuestionPage() + "?" + query);
  }
};

TEST_F(CrashLoopStartTest, RestoreSelectedOpensTheTickedTabsInTheirOrder) {
  {
    TfrmMain window;
    window.show();
    ASSERT_EQ(Addresses(window).size(), 1);
    EXPECT_TRUE(Addresses(window).first().startsWith(QuestionPage() + "#")) << qPrintable(Addresses(window).first());
    Answer(window, "open=0,2");
    EXPECT_TRUE(WaitFor([&] { return Addresses(window) == QStringList({"http://a.test/", "http://c.test/"}); }))
        << qPrintable(Addresses(window).join(' '));
    window.close();
  }
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=http://c.test/", "url1=http://a.test/"}));
}

TEST_F(CrashLoopStartTest, StartFreshOpensTheHomePageAndLeavesTheSavedTabsUnopened) {
  TfrmMain window;
  window.show();
  Answer(window, "fresh");
  EXPECT_TRUE(WaitFor([&] {
    return Addresses(window).size() == 1 && !Addresses(window).first().startsWith(QuestionPage());
  })) << qPrintable(Addresses(window).join(' '));
  EXPECT_FALSE(Addresses(window).contains("http://a.test/"));
}

TEST_F(CrashLoopStartTest, AnAnswerLoadedInAnotherTabIsNoAnswer) {
  TfrmMain window;
  window.show();
  const QString question = Addresses(window).first();
  window.OpenLocation(QuestionPage() + "?open=0,1,2", true);
  ASSERT_EQ(Addresses(window).size(), 2);
  EXPECT_FALSE(WaitFor([&] { return Addresses(window).contains("http://a.test/"); }, 300))
      << qPrintable(Addresses(window).join(' '));
  EXPECT_EQ(Addresses(window).first(), question);
}

TEST_F(CrashLoopStartTest, GoingElsewhereInTheQuestionsTabLeavesItUnansweredAndSavesTheTabsAgain) {
  {
    TfrmMain window;
    window.show();
    window.GetActivePage()->NavigateTo("http://elsewhere.test/");
    window.close();
  }
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url1=http://elsewhere.test/"}));
}

TEST_F(CrashLoopStartTest, ClosingWithoutAnAnswerKeepsTheListAndTheNextStartRestoresIt) {
  {
    TfrmMain window;
    window.show();
    window.close();
  }
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url3=http://c.test/", "url2=http://b.test/", "url1=http://a.test/"}));
  TfrmMain window;
  window.show();
  EXPECT_EQ(Addresses(window), QStringList({"http://a.test/", "http://b.test/", "http://c.test/"}))
      << "the clean close ended the loop";
}

TEST_F(MainWindowTest, AClosedTabComesBackWithReopenLast) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  window.OpenLocation("http://one.test/", false);
  window.OpenLocation("http://two.test/", true);
  ASSERT_EQ(Addresses(window), QStringList({"http://one.test/", "http://two.test/"}));

  Run(window, TCommand::Close);
  ASSERT_TRUE(WaitFor([&] { return !window.Tabs().ClosesWaiting(); }));
  window.SweepClosedTabs();
  EXPECT_EQ(Addresses(window), QStringList({"http://one.test/"}));
  Run(window, TCommand::ReopenLast);
  EXPECT_EQ(Addresses(window), QStringList({"http://one.test/", "http://two.test/"}));
  EXPECT_TRUE(window.Tabs().ClosedTabs().isEmpty());
}

TEST_F(MainWindowTest, ARequestFromOutsideOpensInANewTabOrTheCurrentOne) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  window.OpenRequest("http://new.test/", true);
  window.OpenRequest("http://same.test/", false);
  window.OpenRequest(QString(), true);
  EXPECT_EQ(Addresses(window), QStringList({"http://same.test/"}));
  window.OpenRequest("http://second.test/", true);
  EXPECT_EQ(Addresses(window), QStringList({"http://same.test/", "http://second.test/"}));
  EXPECT_EQ(window.ActiveUrl(), "http://second.test/");
}

// The address list opens on the page shown: choosing that entry loads
// nothing, another entry is opened once.
TEST_F(MainWindowTest, ChoosingAnEntryOfTheAddressListOpensItUnlessItIsThePageShown) {
  SaveTypedUrls({"http://other.test/", "http://shown.test/"});
  Options().SetStr(TStrOption::StartupMode, "Blank");
  Options().SetBool(TBoolOption::AddressNewWin, false);
  TfrmMain window;
  window.show();
  window.OpenRequest("http://other.test/", false);
  window.OpenRequest("http://shown.test/", false);
  auto* box = window.findChild<TAddressBox*>("cboAddress");
  ASSERT_NE(box, nullptr);
  const auto& control = *static_cast<TFakeWebBrowser*>(window.GetActivePage()->Browser()->Control());
  const QString visited = control.History().join(' ');

  // The list opens on the page shown, not on the entry chosen last.
  box->setCurrentIndex(box->findText("http://other.test/"));
  box->ShowAddress("http://shown.test/");
  box->showPopup();
  EXPECT_EQ(box->view()->currentIndex().row(), box->findText("http://shown.test/"));
  box->hidePopup();

  const auto choose = [box](const QString& entry) {
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(box->findText(entry), 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box->view(), &enter);
  };
  choose("http://shown.test/");
  EXPECT_EQ(control.History().join(' ').toStdString(), visited.toStdString());
  choose("http://other.test/");
  EXPECT_EQ(control.History().join(' ').toStdString(), (visited + " http://other.test/").toStdString());
  EXPECT_EQ(window.Tabs().PageCount(), 1);
}

TEST_F(MainWindowTest, ViewSourceOpensThePagesSourceInANewTab) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  window.OpenLocation("http://page.test/", false);
  Run(window, TCommand::ViewSource);
  EXPECT_EQ(Addresses(window), QStringList({"http://page.test/", "view-source:http://page.test/"}));
}

// The View menu's Text Size (also the toolbar's drop-down) marks the size of
// the page that is active when it opens.
TEST_F(MainWindowTest, TheTextSizeMenuMarksTheActivePagesSize) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  window.OpenLocation("http://large.test/", false);
  window.OpenLocation("http://small.test/", true);
  TBrowserTab* first = window.Tabs().Page(0);
  TBrowserTab* second = window.Tabs().Page(1);
  first->SetTextSize(4);
  second->SetTextSize(1);
  QMenu* textSize = window.findChild<QMenu*>("pmViewTextSize");
  ASSERT_NE(textSize, nullptr);
  const auto checked = [&] {
    QList<TCommand> found;
    for (TCommand size : {TCommand::TextSize0, TCommand::TextSize1, TCommand::TextSize2, TCommand::TextSize3,
                          TCommand::TextSize4})
      if (window.Commands().Action(size)->isChecked()) found << size;
    return found;
  };

  window.Tabs().ActivatePage(second);
  Q_EMIT textSize->aboutToShow();
  EXPECT_EQ(checked(), QList<TCommand>({TCommand::TextSize3}));
  window.Tabs().ActivatePage(first);
  Q_EMIT textSize->aboutToShow();
  EXPECT_EQ(checked(), QList<TCommand>({TCommand::TextSize0})) << "the largest";
  window.Commands().Action(TCommand::TextSize4)->trigger();
  EXPECT_EQ(first->TextSize(), 0) << "the smallest item makes the page's text smallest";
}

// Hovering a toolbar button or a menu item shows its long hint (the text
// after "|") where the page's status text was, which comes back afterwards.
TEST_F(MainWindowTest, TheStatusBarShowsTheLongHintOfWhatIsHovered) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  auto* status = window.findChild<TVKStatusBar*>("sbStatus");
  window.ShowStatusText("Done");
  const auto longHint = [](const char* key) { return LongHint(Language().GetText("MAIN", key)); };
  ASSERT_FALSE(longHint("MenuViewRefreshHint").isEmpty());

  auto* refresh = window.findChild<QToolButton*>("tbRefresh");
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), refresh->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(refresh, &enter);
  EXPECT_EQ(status->PanelText(0), longHint("MenuViewRefreshHint"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(refresh, &leave);
  EXPECT_EQ(status->PanelText(0), "Done");

  // A menu opened from its menu-bar button, and one called up by its key
  // while the menu bar is hidden.
  QMenu* file = window.findChild<QMenu*>("pmFile");
  QAction* print = window.Commands().Action(TCommand::Print);
  QString hovered;
  QTimer::singleShot(0, [&] {
    file->setActiveAction(print);
    hovered = status->PanelText(0);
    file->close();
  });
  window.findChild<QToolButton*>("tbMenuFile")->showMenu();
  EXPECT_EQ(hovered, longHint("MenuFilePrintHint"));
  EXPECT_EQ(status->PanelText(0), "Done");

  window.SetFullScreen(true);
  Run(window, TCommand::OpenFileMenu);
  ASSERT_TRUE(file->isVisible());
  file->setActiveAction(print);
  EXPECT_EQ(status->PanelText(0), longHint("MenuFilePrintHint"));
  file->close();
}

// Help Topics, Support and E-mail Updates each open a page of their own
// that the program ships.
TEST_F(MainWindowTest, EachHelpItemOpensAShippedPageOfItsOwn) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  QSet<QString> opened;
  for (TCommand command : {TCommand::HelpTopics, TCommand::Support, TCommand::EmailUpdates}) {
    Run(window, command);
    const QUrl page(window.ActiveUrl());
    EXPECT_TRUE(page.isLocalFile() && QFileInfo(page.toLocalFile()).isFile()) << window.ActiveUrl().toStdString();
    opened.insert(page.toLocalFile());
  }
  EXPECT_EQ(opened.size(), 3);
}

// The offscreen desktop has no handler for folders: Explore Data Folder
// says so, naming the folder, instead of doing nothing.
TEST_F(MainWindowTest, AHandOffTheDesktopCannotTakeIsReportedWithWhatItWas) {
  TfrmMain window;
  window.show();
  QString shown;
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      for (const QLabel* label : dialog->findChildren<QLabel*>()) shown += label->text();
      dialog->close();
    }
  });
  Run(window, TCommand::ExploreDataFolder);
  EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(DataFolder()).toHtmlEscaped())) << shown.toStdString();
}

// The Languages submenu is refilled on every opening without piling up
// item groups, and its items stay exclusive.
TEST_F(MainWindowTest, TheLanguagesMenuRefillsWithoutGrowing) {
  TfrmMain window;
  window.show();
  QMenu* languages = window.findChild<QMenu*>("pmViewLanguages");
  ASSERT_NE(languages, nullptr);
  for (int opening = 0; opening < 3; ++opening) Q_EMIT languages->aboutToShow();
  ASSERT_FALSE(languages->actions().isEmpty()) << "the English file is laid beside the tests";
  EXPECT_EQ(languages->findChildren<QActionGroup*>().size(), 1);
  EXPECT_TRUE(languages->actions().first()->actionGroup()->isExclusive());
}

// Closing the window: its own question once, then each page's leave
// question in page order; the first page that stays keeps the window open
// (the pages after it are not asked). The next close asks again.
TEST_F(MainWindowTest, TheWindowAsksOnceThenEachPageAndStaysWhenAPageStays) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  Options().SetBool(TBoolOption::ConfirmShutdown, true);
  auto owned = std::make_unique<TLeaveQuestions>();
  TLeaveQuestions& dialogs = *owned;
  SetPageDialogs(std::move(owned));
  int windowQuestions = 0;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++windowQuestions;
      question->accept();
    }
  });
  answerer.start(10);
  TfrmMain window;
  window.show();
  for (const char* name : {"a", "b", "c"}) {
    TBrowserTab* tab = window.NewTab();
    auto& control = static_cast<TFakeWebBrowser&>(*tab->MakeBrowser().Control());
    control.SetCloseBehaviour(TFakeWebBrowser::TCloseBehaviour::AskLeave);
    tab->NavigateTo(QString("http://%1.test/").arg(name));
  }

  dialogs.Answers = {true, false};
  window.close();
  ASSERT_TRUE(WaitFor([&] { return dialogs.Asked.size() == 2 && !window.Tabs().ClosesWaiting(); }));
  EXPECT_EQ(windowQuestions, 1);
  EXPECT_EQ(dialogs.Asked, QStringList({"http://a.test", "http://b.test"}));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Addresses(window), QStringList({"http://a.test/", "http://b.test/", "http://c.test/"}));

  dialogs.Asked.clear();
  window.close();
  EXPECT_TRUE(WaitFor([&] { return !window.isVisible(); }));
  EXPECT_EQ(windowQuestions, 2);
  EXPECT_EQ(dialogs.Asked, QStringList({"http://a.test", "http://b.test", "http://c.test"}));
  SetPageDialogs(nullptr);
}

struct TFullScreenCase {
  const char* Name;
  bool Maximized;
};

class MainWindowFullScreenTest : public MainWindowTest, public ::testing::WithParamInterface<TFullScreenCase> {};

TEST_P(MainWindowFullScreenTest, LeavingFullScreenPutsTheWindowBackAsItWas) {
  TfrmMain window;
  window.setGeometry(120, 90, 700, 500);
  window.show();
  if (GetParam().Maximized) window.showMaximized();
  QApplication::processEvents();
  const QRect before = window.geometry();

  window.SetFullScreen(true);
  QApplication::processEvents();
  EXPECT_TRUE(window.FullScreenApplied());
  EXPECT_TRUE(window.isFullScreen());
  EXPECT_TRUE(window.Commands().Action(TCommand::FullScreen)->isChecked());

  window.SetFullScreen(false);
  QApplication::processEvents();
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_EQ(window.isMaximized(), GetParam().Maximized);
  if (!GetParam().Maximized) {
    EXPECT_EQ(window.geometry(), before);
  }
  EXPECT_FALSE(window.Commands().Action(TCommand::FullScreen)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(States, MainWindowFullScreenTest,
                         ::testing::Values(TFullScreenCase{"Normal", false}, TFullScreenCase{"Maximized", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A video's full-screen button: the page covers the screen and the window
// comes back as it was, whatever the program's own full screen is.
TEST_F(MainWindowTest, APageFullScreenLeavesTheProgramsOwnFullScreenAlone) {
  for (bool programFullScreen : {false, true}) {
    TfrmMain window;
    window.show();
    window.SetFullScreen(programFullScreen);
    auto& control = static_cast<TFakeWebBrowser&>(*window.GetActivePage()->MakeBrowser().Control());

    control.SetPageFullScreen(true);
    EXPECT_TRUE(window.PageFullScreen());
    EXPECT_TRUE(window.isFullScreen());
    window.LeavePageFullScreen();
    EXPECT_FALSE(window.PageFullScreen());
    EXPECT_EQ(window.isFullScreen(), programFullScreen);
    EXPECT_EQ(window.FullScreenApplied(), programFullScreen);
  }
}

TEST_F(MainWindowTest, ChoosingAnotherTabEndsThePagesFullScreen) {
  TfrmMain window;
  window.show();
  TBrowserTab* first = window.GetActivePage();
  first->NavigateTo("http://first.test/");
  TBrowserTab* second = window.NewTab();
  second->NavigateTo("http://second.test/");
  static_cast<TFakeWebBrowser&>(*second->Browser()->Control()).SetPageFullScreen(true);
  ASSERT_TRUE(window.PageFullScreen());
  window.Tabs().ActivatePage(first);
  EXPECT_FALSE(window.PageFullScreen());
  EXPECT_FALSE(window.isFullScreen());
}

// What the window reads at start it writes back unchanged at exit.
TEST_F(MainWindowTest, TheOptionsItMirrorsSurviveARun) {
  Options().SetBool(TBoolOption::OpenNewAtEnd, true);
  Options().SetBool(TBoolOption::OpenNewInForeground, true);
  Options().SetBool(TBoolOption::KGCloseFirst, true);
  Options().SetBool(TBoolOption::BoldActiveTab, false);
  Options().SetInt(TIntOption::LimitTitleLength, 50);
  {
    TfrmMain window;
    window.show();
    window.close();
  }
  EXPECT_TRUE(Options().GetBool(TBoolOption::OpenNewAtEnd));
  EXPECT_TRUE(Options().GetBool(TBoolOption::OpenNewInForeground));
  EXPECT_TRUE(Options().GetBool(TBoolOption::KGCloseFirst));
  EXPECT_FALSE(Options().GetBool(TBoolOption::BoldActiveTab));
  EXPECT_EQ(Options().GetInt(TIntOption::LimitTitleLength), 50);
}

// Another browser process (here a second view of the same hive file) changes
// options while this window runs: at close the window writes back only what
// it changed itself, and deletes the obsolete id when it opens.
TEST_F(MainWindowTest, AtCloseOnlyWhatTheWindowChangedIsWrittenBack) {
  const QString key = QString::fromLatin1(RegistryPaths::kSettingsKey);
  Options().WriteStrValue("VKID", "{obsolete}");
  TRegHive otherProcess(Registry().CurrentUser().FilePath(), "HKEY_CURRENT_USER");
  {
    TfrmMain window;
    window.show();
    EXPECT_FALSE(Registry().CurrentUser().ValueExists(key, "VKID"));
    otherProcess.WriteString(key, "ViewToolbar", "0");
    otherProcess.WriteString(key, "BoldActiveTab", "0");
    otherProcess.WriteString(key, "KGCloseFirst", "1");
    Run(window, TCommand::ViewStatusBar);
    window.close();
  }
  EXPECT_EQ(otherProcess.ReadString(key, "ViewToolbar"), "0");
  EXPECT_EQ(otherProcess.ReadString(key, "BoldActiveTab"), "0");
  EXPECT_EQ(otherProcess.ReadString(key, "KGCloseFirst"), "1");
  EXPECT_EQ(otherProcess.ReadString(key, "ViewStatusBar"), "0");
}

// The stored bounds are the frame's: the desktop's title bar and borders lie
// inside them (the offscreen platform frames windows too), so a window stored
// at the screen's top edge starts with its title bar on screen.
TEST_F(MainWindowTest, TheStoredBoundsAreTheFramesAtStartAndAtExit) {
  Options().SetInt(TIntOption::Left, 100);
  Options().SetInt(TIntOption::Top, 0);
  Options().SetInt(TIntOption::Width, 700);
  Options().SetInt(TIntOption::Height, 500);
  {
    TfrmMain window;
    window.show();
    ASSERT_TRUE(WaitFor([&] { return window.frameGeometry() != window.geometry(); })) << "the window gets a frame";
    EXPECT_TRUE(WaitFor([&] { return window.frameGeometry() == QRect(100, 0, 700, 500); }))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    window.move(200, 80);
    ASSERT_TRUE(WaitFor([&] { return window.frameGeometry().topLeft() == QPoint(200, 80); }));
    window.close();
  }
  EXPECT_EQ(Options().GetInt(TIntOption::Left), 200);
  EXPECT_EQ(Options().GetInt(TIntOption::Top), 80);
  EXPECT_EQ(Options().GetInt(TIntOption::Width), 700);
  EXPECT_EQ(Options().GetInt(TIntOption::Height), 500);
}

// Open File starts in the folder of the file last chosen in any of the
// program's file dialogs, never in the working folder.
TEST_F(MainWindowTest, OpenFileStartsInTheLastFolderUsedElseTheHomeFolder) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  const QString chosen = LocalAppDataBase() + "/pages";
  QDir().mkpath(chosen);
  QFile(chosen + "/one.htm").open(QIODevice::WriteOnly);
  TfrmMain window;
  window.show();
  QStringList started;
  const auto answer = [&](const QString& choose) {
    QTimer::singleShot(0, [&, choose] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      started.append(dialog->directory().absolutePath());
      if (choose.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->selectFile(choose);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    Run(window, TCommand::OpenFile);
  };
  answer(chosen + "/one.htm");
  answer(QString());
  EXPECT_EQ(started, QStringList({QDir::homePath(), chosen}));
  EXPECT_TRUE(Addresses(window).contains(QUrl::fromLocalFile(chosen + "/one.htm").toString()));
}

TEST_F(MainWindowTest, StoredBoundsAreNeverNegative) {
  int frameWidth = 0;
  {
    TfrmMain window;
    window.show();
    window.setGeometry(-30, -20, 640, 480);
    frameWidth = window.frameGeometry().width();
    window.close();
  }
  EXPECT_GE(Options().GetInt(TIntOption::Left), 0);
  EXPECT_GE(Options().GetInt(TIntOption::Top), 0);
  EXPECT_EQ(Options().GetInt(TIntOption::Width), frameWidth);
}

}  // namespace
