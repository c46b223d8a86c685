#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QPointer>
#include <memory>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/tab_images.h"
#include "fake_tab_manager_host.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "support/leave_questions.h"
#include "support/wait_for.h"

namespace {

const QString kSite = "http://site/";

QString Url(const QString& name) { return kSite + name; }

// A caption without the site: pages that load unscripted are titled by
// their address.
QString ShortCaption(const TBrowserTab* tab) { return QString(tab->Caption()).remove(kSite); }

TFakeWebBrowser& Control(TBrowserTab* tab) { return *static_cast<TFakeWebBrowser*>(tab->MakeBrowser().Control()); }

// The page loads at once and is titled by its name.
void Load(TBrowserTab* tab, const QString& name) {
  Control(tab).Script(Url(name)).Title(name);
  tab->OpenAddress(Url(name));
}

class TabManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWebBrowserFactory(FakeWebBrowserFactory());
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override {
    if (FManager) ExpectTheActivePageHasATab(*FManager);
    FManager.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstallLanguage(nullptr);
  }

  TTabManager& Make(TTabManagerSettings settings = {}) {
    FManager = std::make_unique<TTabManager>(FHost, settings);
    FHost.Model = FManager.get();
    return *FManager;
  }

  // Tabs loaded with the pages named by the words, in order; the one marked
  // "*" (else the last) is active. "A *B C".
  TTabManager& MakeWith(const QString& strip, TTabManagerSettings settings = {}) {
    TTabManager& manager = Make(settings);
    TBrowserTab* active = nullptr;
    for (QString name : strip.split(' ', Qt::SkipEmptyParts)) {
      const bool starred = name.startsWith('*');
      if (starred) name.remove(0, 1);
      TBrowserTab* tab = manager.NewTab();
      Load(tab, name);
      if (starred) active = tab;
    }
    if (active) manager.ActivatePage(active);
    FHost.Log.clear();
    return manager;
  }

  TBrowserTab* Named(const QString& caption) const {
    for (TBrowserTab* tab : FManager->Pages()) {
      if (ShortCaption(tab) == caption) return tab;
    }
    return nullptr;
  }

  // The pages as text: captions in page order, "*" before the active one,
  // "(hidden)" after one that has no tab. Every step a test reads this way
  // is checked for the active-tab rule too.
  QString Strip() const {
    ExpectTheActivePageHasATab(*FManager);
    QStringList words;
    for (TBrowserTab* tab : FManager->Pages()) {
      QString word = tab->Caption().isEmpty() ? "-" : ShortCaption(tab);
      if (tab == FManager->GetActivePage()) word.prepend('*');
      if (!tab->TabVisible()) word += "(hidden)";
      words << word;
    }
    return words.join(' ');
  }

  // Close commands go on as the pages answer, from the event loop.
  void AwaitAnswers() const { ASSERT_TRUE(WaitFor([&] { return !FManager->ClosesWaiting(); })); }

  TFakeTabManagerHost FHost;
  std::unique_ptr<TTabManager> FManager;
};

// Where new tabs go.
struct TInsertCase {
  const char* Name;
  bool NewAtEnd;
  bool NewInFront;
  bool Behind;
  QString Strip;
  friend void PrintTo(const TInsertCase& c, std::ostream* out) { *out << c.Name; }
};

class InsertTest : public TabManagerTest, public ::testing::WithParamInterface<TInsertCase> {};

TEST_P(InsertTest, PlacesTheNewTabAndChoosesTheActivePage) {
  TTabManagerSettings settings;
  settings.NewAtEnd = GetParam().NewAtEnd;
  settings.NewInFront = GetParam().NewInFront;
  TTabManager& manager = MakeWith("A *B C", settings);
  TBrowserTab* tab = GetParam().Behind ? manager.NewTabBehind() : manager.NewTab();
  Load(tab, "N");
  EXPECT_EQ(Strip(), GetParam().Strip);
  EXPECT_EQ(manager.PageIndexOf(tab), manager.Pages().indexOf(tab));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, InsertTest,
    ::testing::Values(TInsertCase{"AfterTheActiveTab", false, false, false, "A B *N C"},
                      TInsertCase{"AtTheEnd", true, false, false, "A B C *N"},
                      TInsertCase{"BehindAfterTheActiveTab", false, false, true, "A *B N C"},
                      TInsertCase{"BehindAtTheEnd", true, false, true, "A *B C N"},
                      TInsertCase{"BehindComesToTheFrontWithNewInFront", false, true, true, "A B *N C"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TabManagerTest, NewTabReportsTheNewActiveTabToTheWindow) {
  TTabManager& manager = MakeWith("A");
  QStringList inserted;
  QObject::connect(&manager, &TTabManager::PageInserted,
                   [&](TBrowserTab* tab, int index) { inserted << QString("%1 %2").arg(manager.PageIndexOf(tab)).arg(index); });
  manager.NewTab();
  EXPECT_EQ(inserted, QStringList{"1 1"});
  EXPECT_EQ(FHost.LogOf({"ActiveTabChanged"}), QStringList{"ActiveTabChanged "});
}

TEST_F(TabManagerTest, AnIdleBlankActiveTabIsUsedInsteadOfANewOne) {
  TTabManager& manager = MakeWith("A *B");
  TBrowserTab* blank = manager.GetActivePage();
  blank->MakeBlank();
  EXPECT_EQ(manager.NewTab(), blank);
  EXPECT_EQ(manager.NewTabBehind(), blank);
  EXPECT_EQ(manager.PageCount(), 2);
  EXPECT_EQ(FHost.LogOf({"ActiveTabChanged"}), QStringList{"ActiveTabChanged Blank Page"});

  // Still loading the blank page: not idle.
  Control(blank).SetDeferred(true);
  blank->MakeBlank();
  EXPECT_NE(manager.NewTab(), blank);
}

// The blank page is drawn by the tab: no engine page lives for it, whichever
// way the tab came to it, and one is made when an address comes.
TEST_F(TabManagerTest, ABlankTabHoldsNoEnginePageUntilAnAddressComes) {
  // Shared with the controls, which the fixture's window may outlive the
  // test body with.
  const auto living = std::make_shared<int>(0);
  int& alive = *living;
  SetWebBrowserFactory([living](QWidget* parent) {
    auto* control = new TFakeWebBrowser(parent);
    ++*living;
    QObject::connect(control, &QObject::destroyed, [living] { --*living; });
    return control;
  });
  // An engine page let go is deleted from the event loop.
  const auto settle = [living] { WaitFor([living] { return *living == 0; }, 2000); };
  TTabManager& manager = Make();
  TBrowserTab* tab = manager.NewTab();
  tab->MakeBlank();
  EXPECT_EQ(manager.NewTab(), tab) << "idle at once";
  EXPECT_EQ(alive, 0);

  manager.OpenLocation(Url("A"), true);
  EXPECT_EQ(Strip(), "*A");
  EXPECT_EQ(alive, 1);
  manager.CloseTab(tab);
  AwaitAnswers();
  settle();
  EXPECT_EQ(Strip(), "*Blank Page");
  EXPECT_EQ(tab->Browser(), nullptr);
  EXPECT_EQ(alive, 0) << "the closed page's engine page went with it";

  manager.OpenLocation(Url("B"), true);
  Load(manager.NewTab(), "C");
  manager.CloseAllTabs(true, false);
  AwaitAnswers();
  settle();
  EXPECT_EQ(Strip(), "*Blank Page");
  EXPECT_EQ(alive, 0);

  TBrowserTab* popup = manager.NewWindowTab();
  EXPECT_NE(popup->Browser(), nullptr) << "a new window's page is handed to its control at once";
  EXPECT_EQ(alive, 1);
}

// Closing one tab: the successor and the reopen list.
struct TCloseCase {
  const char* Name;
  QString Before;
  QString Closed;
  QString After;
  friend void PrintTo(const TCloseCase& c, std::ostream* out) { *out << c.Name; }
};

class CloseTest : public TabManagerTest, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(CloseTest, TheNeighbourFollowsAndTheTabIsRemembered) {
  TTabManager& manager = MakeWith(GetParam().Before);
  int removed = 0;
  QObject::connect(&manager, &TTabManager::PageRemoved, [&] { ++removed; });
  TBrowserTab* closing = Named(GetParam().Closed);
  QPointer<TBrowserTab> watch(closing);
  manager.CloseTab(closing);
  AwaitAnswers();
  EXPECT_EQ(Strip(), GetParam().After);
  EXPECT_EQ(manager.ClosedTabs(), QStringList{GetParam().Closed + "=" + Url(GetParam().Closed)});
  EXPECT_EQ(removed, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Successor, CloseTest,
    ::testing::Values(TCloseCase{"FirstActive_RightNeighbour", "*A B C", "A", "*B C"},
                      TCloseCase{"MiddleActive_LeftNeighbour", "A *B C", "B", "*A C"},
                      TCloseCase{"LastActive_LeftNeighbour", "A B *C", "C", "A *B"},
                      TCloseCase{"Inactive_ActiveStays", "*A B C", "C", "*A B"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TabManagerTest, ClosingTheOnlyTabLeavesABlankTabAndRemembersThePage) {
  TTabManager& manager = MakeWith("A");
  TBrowserTab* tab = manager.GetActivePage();
  manager.CloseTab(tab);
  AwaitAnswers();
  EXPECT_EQ(Strip(), "*Blank Page");
  EXPECT_EQ(manager.GetActivePage(), tab);
  EXPECT_EQ(tab->LocationURL(), "about:blank");
  EXPECT_EQ(manager.ClosedTabs(), QStringList{"A=" + Url("A")});
}

TEST_F(TabManagerTest, ClosingTheActiveTabSkipsHiddenPages) {
  TTabManager& manager = MakeWith("A B");
  manager.ActivatePage(Named("A"));
  manager.NewWindowTab();  // hidden, right after A
  manager.ActivatePage(Named("B"));
  manager.CloseTab(Named("B"));
  AwaitAnswers();
  EXPECT_EQ(Strip(), "*A -(hidden)");
}

// The list of closed tabs.
struct TRememberCase {
  const char* Name;
  QString Title;  // the page's title; empty: the blank page
  QStringList Entries;
  friend void PrintTo(const TRememberCase& c, std::ostream* out) { *out << c.Name; }
};

class RememberTest : public TabManagerTest, public ::testing::WithParamInterface<TRememberCase> {};

TEST_P(RememberTest, KeepsTitledPagesOnly) {
  TTabManager& manager = MakeWith("A");
  TBrowserTab* tab = manager.NewTab();
  if (GetParam().Title.isEmpty()) {
    tab->MakeBlank();
  } else {
    Control(tab).Script(Url("x")).Title(GetParam().Title);
    tab->OpenAddress(Url("x"));
  }
  manager.CloseTab(tab);
  AwaitAnswers();
  EXPECT_EQ(manager.ClosedTabs(), GetParam().Entries);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RememberTest,
    ::testing::Values(TRememberCase{"TitleWithEquals", " a=b=c ", {"abc=" + Url("x")}},
                      TRememberCase{"BlankPage", "", {}},
                      TRememberCase{"BlankTitle", "   ", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TabManagerTest, TheClosedListKeepsTheNewest25AndReopenTakesTheNewest) {
  TTabManager& manager = MakeWith("Keep");
  for (int i = 1; i <= 26; ++i) {
    TBrowserTab* tab = manager.NewTab();
    Load(tab, QString("T%1").arg(i));
    manager.CloseTab(tab);
    AwaitAnswers();
  }
  ASSERT_EQ(manager.ClosedTabs().size(), TTabManager::kClosedTabsLimit);
  EXPECT_EQ(manager.ClosedTabs().first(), "T2=" + Url("T2"));
  EXPECT_EQ(manager.TakeNewestClosedTab(), Url("T26"));
  EXPECT_EQ(manager.ClosedTabs().last(), "T25=" + Url("T25"));
}

// Close All and its variants.
struct TCloseAllCase {
  const char* Name;
  QString Before;
  QString Marked;  // HideFromCloseAll
  bool KeepCurrent;
  QString After;
  friend void PrintTo(const TCloseAllCase& c, std::ostream* out) { *out << c.Name; }
};

class CloseAllTest : public TabManagerTest, public ::testing::WithParamInterface<TCloseAllCase> {};

TEST_P(CloseAllTest, KeepsTheMarkedOrTheFirstTab) {
  Options().SetBool(TBoolOption::ConfirmCloseAll, false);
  TTabManager& manager = MakeWith(GetParam().Before);
  for (const QString& name : GetParam().Marked.split(' ', Qt::SkipEmptyParts)) Named(name)->HideFromCloseAll = true;
  TBrowserTab* current = manager.GetActivePage();
  if (GetParam().KeepCurrent) {
    manager.CloseAllKeepCurrent();
    AwaitAnswers();
    EXPECT_EQ(current->HideFromCloseAll, GetParam().Marked.contains(current->Caption()));
  } else {
    manager.CloseAllTabs(false, false);
    AwaitAnswers();
  }
  EXPECT_EQ(Strip(), GetParam().After);
  EXPECT_EQ(FHost.LogOf({"ConfirmCloseAll"}), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CloseAllTest,
    ::testing::Values(TCloseAllCase{"NoMark_FirstResetToBlank", "A *B C", "", false, "*Blank Page"},
                      TCloseAllCase{"OneMark_KeptAndActive", "A B *C", "B", false, "*B"},
                      TCloseAllCase{"TwoMarks_BothKept_FirstActive", "A B C *D", "B D", false, "*B D"},
                      TCloseAllCase{"KeepCurrent", "A *B C", "", true, "*B"},
                      TCloseAllCase{"KeepCurrent_OthersMarkedStay", "A *B C", "C", true, "*B C"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TabManagerTest, CloseAllRemembersEveryClosedPageStartingWithTheFirst) {
  Options().SetBool(TBoolOption::ConfirmCloseAll, false);
  TTabManager& manager = MakeWith("A *B C");
  manager.CloseAllTabs(false, false);
  AwaitAnswers();
  EXPECT_EQ(manager.ClosedTabs(), (QStringList{"A=" + Url("A"), "C=" + Url("C"), "B=" + Url("B")}));
}

struct TConfirmCase {
  const char* Name;
  bool Silent;
  bool Answer;
  bool DontAsk;
  bool Asked;
  bool Closed;
  bool OptionAfter;
  friend void PrintTo(const TConfirmCase& c, std::ostream* out) { *out << c.Name; }
};

class CloseAllConfirmTest : public TabManagerTest, public ::testing::WithParamInterface<TConfirmCase> {};

TEST_P(CloseAllConfirmTest, AsksUnlessSilentAndDontAskSwitchesTheQuestionOff) {
  TTabManager& manager = MakeWith("A *B");
  FHost.ConfirmAnswer = GetParam().Answer;
  FHost.ConfirmDontAsk = GetParam().DontAsk;
  manager.CloseAllTabs(GetParam().Silent, false);
  AwaitAnswers();
  EXPECT_EQ(FHost.LogOf({"ConfirmCloseAll"}).size(), GetParam().Asked ? 1 : 0);
  EXPECT_EQ(manager.PageCount(), GetParam().Closed ? 1 : 2);
  EXPECT_EQ(Options().GetBool(TBoolOption::ConfirmCloseAll), GetParam().OptionAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Question, CloseAllConfirmTest,
    ::testing::Values(TConfirmCase{"Yes", false, true, false, true, true, true},
                      TConfirmCase{"No", false, false, false, true, false, true},
                      TConfirmCase{"NoButDontAsk", false, false, true, true, false, false},
                      TConfirmCase{"YesAndDontAsk", false, true, true, true, true, false},
                      TConfirmCase{"Silent", true, false, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TabManagerTest, APopupTabThatShowsWithoutAnyOtherTabComesToTheFront) {
  TTabManager& manager = Make();
  TBrowserTab* popup = manager.NewWindowTab();
  EXPECT_EQ(Strip(), "-(hidden)");
  Control(popup).Script(Url("P")).Title("P");
  popup->MakeBrowser().Control()->Navigate(Url("P"));
  EXPECT_EQ(Strip(), "*P");
}

TEST_F(TabManagerTest, CloseAllKeepsAVisibleTabWhenTheFirstPageIsHidden) {
  Options().SetBool(TBoolOption::ConfirmCloseAll, false);
  TTabManager& manager = Make();
  manager.NewWindowTab();  // page 0, waiting for its first navigation
  Load(manager.NewTab(), "A");
  Load(manager.NewTab(), "B");
  manager.CloseAllTabs(false, false);
  AwaitAnswers();
  EXPECT_EQ(Strip(), "*Blank Page");
}

TEST_F(TabManagerTest, ClosePagesClosesTheTickedPagesOnly) {
  TTabManager& manager = MakeWith("A *B C D");
  manager.ClosePages({Named("A"), Named("C")});
  AwaitAnswers();
  EXPECT_EQ(Strip(), "*B D");
  EXPECT_EQ(manager.ClosedTabs(), (QStringList{"C=" + Url("C"), "A=" + Url("A")}));
}

// Close All asks the pages one after another, the kept page first, and
// closes each that may close as its answer comes: a page that stays keeps
// its tab (the kept one is then not reset either), a page that never answers
// is closed once the wait is over.
TEST_F(TabManagerTest, CloseAllAsksEachPageInTurnAndKeepsThoseThatStay) {
  Options().SetBool(TBoolOption::ConfirmCloseAll, false);
  auto owned = std::make_unique<TLeaveQuestions>();
  TLeaveQuestions& dialogs = *owned;
  SetPageDialogs(std::move(owned));
  dialogs.Answers = {false, true};
  using TClose = TFakeWebBrowser::TCloseBehaviour;
  TTabManager& manager = Make();
  const QList<std::pair<QString, TClose>> pages = {
      {"A", TClose::AskLeave}, {"B", TClose::Close}, {"C", TClose::AskLeave}, {"D", TClose::Hang}};
  for (const auto& [name, behaviour] : pages) {
    TBrowserTab* tab = manager.NewTab();
    const QString address = "http://" + name.toLower() + ".test/";
    Control(tab).Script(address).Title(name);
    Control(tab).SetCloseBehaviour(behaviour);
    tab->OpenAddress(address);
  }
  manager.ActivatePage(Named("B"));

  manager.CloseAllTabs(false, false);
  AwaitAnswers();
  EXPECT_EQ(dialogs.Asked, QStringList({"http://a.test", "http://c.test"}));
  EXPECT_EQ(Strip(), "*A");
  EXPECT_EQ(manager.ClosedTabs(), QStringList({"D=http://d.test/", "C=http://c.test/", "B=http://b.test/"}));
  SetPageDialogs(nullptr);
}

// Hidden pages: the two numberings, switching tabs, the sweep.
TEST_F(TabManagerTest, HiddenPagesHaveNoTabIndexAndAreSkippedWhenSwitching) {
  TTabManager& manager = MakeWith("*A B C");
  TBrowserTab* popup = manager.NewWindowTab();
  EXPECT_EQ(Strip(), "*A -(hidden) B C");
  EXPECT_EQ(manager.VisibleTabCount(), 3);
  EXPECT_EQ(manager.TabIndexOf(popup), -1);
  EXPECT_EQ(manager.TabIndexOf(Named("B")), 1);
  EXPECT_EQ(manager.PageIndexOf(Named("B")), 2);
  EXPECT_EQ(manager.PageAtTab(1), Named("B"));
  EXPECT_EQ(manager.ContextTab(2), Named("C"));
  EXPECT_EQ(manager.PageAtTab(3), nullptr);

  manager.SelectNextTab();
  EXPECT_EQ(Strip(), "A -(hidden) *B C");
  manager.SelectNextTab();
  manager.SelectNextTab();
  EXPECT_EQ(Strip(), "*A -(hidden) B C");
  manager.SelectPreviousTab();
  EXPECT_EQ(Strip(), "A -(hidden) B *C");
}

TEST_F(TabManagerTest, ARefusedPopupTabIsSweptAndItsOpenerBecomesActiveAgain) {
  TTabManagerSettings settings;
  settings.NewInFront = true;
  TTabManager& manager = MakeWith("A *B", settings);
  TBrowserTab* popup = manager.NewWindowTab();
  EXPECT_TRUE(popup->ActivateOnNavigate);
  FHost.AcceptFirst = false;
  popup->MakeBrowser().Control()->Navigate(Url("ad"));
  EXPECT_TRUE(popup->Closing);
  EXPECT_EQ(Strip(), "A *B -(hidden)");
  FHost.Log.clear();

  // The tab asked for the delayed sweep; the front never left the opener.
  QEventLoop loop;
  QObject::connect(&manager, &TTabManager::PageRemoved, &loop, &QEventLoop::quit);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(Strip(), "A *B");
  EXPECT_EQ(FHost.LogOf({"ActiveTabChanged"}), QStringList{});
}

TEST_F(TabManagerTest, ClosingAPopupTabBeforeItShowsGivesTheFrontBackToItsOpener) {
  TTabManagerSettings settings;
  settings.NewInFront = true;
  TTabManager& manager = MakeWith("*A", settings);
  manager.CloseTab(manager.NewWindowTab());
  AwaitAnswers();
  EXPECT_EQ(Strip(), "*A");
}

TEST_F(TabManagerTest, AnAcceptedPopupTabShowsItselfInFrontWithNewInFront) {
  for (const bool inFront : {false, true}) {
    TTabManagerSettings settings;
    settings.NewInFront = inFront;
    TTabManager& manager = MakeWith("*A B", settings);
    TBrowserTab* popup = manager.NewWindowTab();
    EXPECT_EQ(Strip(), "*A -(hidden) B");
    Control(popup).Script(Url("P")).Title("P");
    popup->MakeBrowser().Control()->Navigate(Url("P"));
    EXPECT_EQ(Strip(), inFront ? "A *P B" : "*A P B");
  }
}

// A tab that opens behind, or waits hidden for its first address, never
// takes the front, not even for a moment; a closing active tab hands the
// front to its successor before it leaves, so no view has to choose one.
TEST_F(TabManagerTest, TheFrontMovesOnlyToTabsThatShowAndBeforeTheActiveOneGoes) {
  TTabManager& manager = MakeWith("*A B C");
  QStringList events;
  QObject::connect(&manager, &TTabManager::ActivePageChanged,
                   [&](TBrowserTab* tab) { events << "active " + (tab ? ShortCaption(tab) : "none"); });
  QObject::connect(&manager, &TTabManager::PageInserted, [&](TBrowserTab*, int index) {
    events << QString("inserted %1").arg(index);
  });
  QObject::connect(&manager, &TTabManager::PageRemoved, [&](TBrowserTab* tab) { events << "removed " + ShortCaption(tab); });

  Load(manager.NewTabBehind(), "N");
  manager.NewWindowTab();
  EXPECT_EQ(events, QStringList({"inserted 1", "inserted 1"}));
  EXPECT_EQ(Strip(), "*A -(hidden) N B C");

  events.clear();
  manager.ActivatePage(Named("B"));
  manager.CloseTab(Named("B"));
  AwaitAnswers();
  EXPECT_EQ(events, QStringList({"active B", "active N", "removed B"}));
  EXPECT_EQ(Strip(), "A -(hidden) *N C");
}

TEST_F(TabManagerTest, MovePageShiftsThePagesBetween) {
  TTabManager& manager = MakeWith("*A B C D");
  int moved = 0;
  QObject::connect(&manager, &TTabManager::PageMoved, [&] { ++moved; });
  manager.MovePage(Named("A"), 2);
  EXPECT_EQ(Strip(), "B C *A D");
  manager.MovePage(Named("A"), 2);
  EXPECT_EQ(moved, 1);
}

// OpenLocation: Shift inverts newTab, Ctrl+Shift always opens a new tab.
struct TLocationCase {
  const char* Name;
  bool NewTab;
  Qt::KeyboardModifiers Modifiers;
  bool NoShiftToggle;
  QString Strip;
  friend void PrintTo(const TLocationCase& c, std::ostream* out) { *out << c.Name; }
};

class OpenLocationTest : public TabManagerTest, public ::testing::WithParamInterface<TLocationCase> {};

TEST_P(OpenLocationTest, ChoosesTheTab) {
  TTabManager& manager = MakeWith("*A B");
  FHost.Modifiers = GetParam().Modifiers;
  if (GetParam().NoShiftToggle) manager.SetNoShiftToggle();
  manager.OpenLocation(Url("X"), GetParam().NewTab);
  EXPECT_EQ(Strip(), GetParam().Strip);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OpenLocationTest,
    ::testing::Values(TLocationCase{"Current", false, Qt::NoModifier, false, "*X B"},
                      TLocationCase{"Current_ShiftInverts", false, Qt::ShiftModifier, false, "A *X B"},
                      TLocationCase{"New", true, Qt::NoModifier, false, "A *X B"},
                      TLocationCase{"New_ShiftInverts", true, Qt::ShiftModifier, false, "*X B"},
                      TLocationCase{"New_CtrlShiftStaysNew", true, Qt::ShiftModifier | Qt::ControlModifier, false,
                                    "A *X B"},
                      TLocationCase{"Current_CtrlShiftInverts", false, Qt::ShiftModifier | Qt::ControlModifier,
                                    false, "A *X B"},
                      TLocationCase{"ShiftIgnoredOnce", false, Qt::ShiftModifier, true, "*X B"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TabManagerTest, OpenLocationTakesAnIdleBlankTabAndIgnoresShiftOnlyOnce) {
  TTabManager& manager = MakeWith("A *B");
  manager.GetActivePage()->MakeBlank();
  manager.OpenLocation(Url("X"), true);
  EXPECT_EQ(Strip(), "A *X");
  EXPECT_EQ(manager.GetActivePage()->HomeAddress, Url("X"));

  FHost.Modifiers = Qt::ShiftModifier;
  manager.SetNoShiftToggle();
  manager.OpenLocation(Url("Y"), false);
  manager.OpenLocation(Url("Z"), false);
  EXPECT_EQ(Strip(), "A Y *Z");
  manager.OpenLocation(QString(), true);
  EXPECT_EQ(manager.PageCount(), 3);
}

// A page behind another tab that opens a dialog comes to the front; a page
// still waiting for its first address (no tab yet) does not.
TEST_F(TabManagerTest, APageOpeningADialogBringsItsTabForward) {
  TTabManager& manager = MakeWith("A *B");
  Q_EMIT Control(Named("A")).PageDialogOpening();
  EXPECT_EQ(Strip(), "*A B");
  TBrowserTab* waiting = manager.NewWindowTab();
  Q_EMIT Control(waiting).PageDialogOpening();
  EXPECT_EQ(manager.GetActivePage(), Named("A"));
}

// KelionGroups.
TEST_F(TabManagerTest, AGroupWithCloseOthersLeavesExactlyItsTabsInOrder) {
  Options().SetBool(TBoolOption::ConfirmCloseAll, true);
  TTabManager& manager = MakeWith("A *B C");
  manager.OpenKelionGroup({{"One", Url("1")}, {"blank2", "*" + Url("2")}, {"Three", Url("3")}}, true, true);
  AwaitAnswers();
  EXPECT_EQ(Strip(), "*One 2 Three");
  EXPECT_EQ(FHost.LogOf({"ConfirmCloseAll"}), QStringList{});
  TBrowserTab* second = manager.Page(1);
  EXPECT_EQ(second->StickyTitle(), "");
  EXPECT_EQ(second->LocationURL(), Url("2"));
  EXPECT_TRUE(second->Locked());
  EXPECT_EQ(manager.Page(2)->StickyTitle(), "Three");
  EXPECT_EQ(manager.Page(2)->HomeAddress, Url("3"));
  EXPECT_FALSE(manager.Settings().NewAtEnd);
  EXPECT_FALSE(manager.GroupOpening());
}

// Closing the others asks their pages first, as Close All does: a page that
// stays keeps its tab among the group's.
TEST_F(TabManagerTest, AGroupWithCloseOthersAsksThePagesToLeaveFirst) {
  Options().SetBool(TBoolOption::ConfirmCloseAll, false);
  auto owned = std::make_unique<TLeaveQuestions>();
  TLeaveQuestions& dialogs = *owned;
  SetPageDialogs(std::move(owned));
  dialogs.Answers = {true, false};
  TTabManager& manager = Make();
  for (const QString name : {"A", "B", "C"}) {
    TBrowserTab* tab = manager.NewTab();
    const QString address = "http://" + name.toLower() + ".test/";
    Control(tab).Script(address).Title(name);
    Control(tab).SetCloseBehaviour(name == "C" ? TFakeWebBrowser::TCloseBehaviour::Close
                                               : TFakeWebBrowser::TCloseBehaviour::AskLeave);
    tab->OpenAddress(address);
  }
  manager.OpenKelionGroup({{"One", Url("1")}, {"Two", Url("2")}}, true, false);
  AwaitAnswers();
  EXPECT_EQ(dialogs.Asked, QStringList({"http://a.test", "http://b.test"}));
  EXPECT_EQ(Strip(), "One *B Two");
  SetPageDialogs(nullptr);
}

// The engine starts a load a moment after it is asked: a blank tab that has
// just been given an address is no longer free for the next one.
TEST_F(TabManagerTest, AGroupOpenedFromABlankTabGetsATabPerEntryWhenLoadsStartLater) {
  TFakeWebBrowser* made = nullptr;
  SetWebBrowserFactory([&made](QWidget* parent) {
    made = new TFakeWebBrowser(parent);
    made->SetStartsLoadsLater(true);
    return made;
  });
  TTabManager& manager = Make();
  manager.NewTab()->MakeBlank();
  ASSERT_TRUE(WaitFor([&] { return !manager.GetActivePage()->NavigationRequested(); }));

  manager.OpenKelionGroup({{"One", Url("1")}, {"Two", Url("2")}, {"Three", Url("3")}}, false, false);
  ASSERT_EQ(manager.PageCount(), 3);
  ASSERT_TRUE(WaitFor([&] { return manager.Page(2)->LocationURL() == Url("3"); }));
  EXPECT_EQ(manager.Page(0)->LocationURL(), Url("1"));
  EXPECT_EQ(manager.Page(1)->LocationURL(), Url("2"));
}

// Only a name beginning with "blank" in lower case stands for no sticky title.
TEST_F(TabManagerTest, AGroupEntryNamedBlanketsKeepsItsNameAsStickyTitle) {
  TTabManager& manager = MakeWith("*A");
  manager.OpenKelionGroup({{"blank1", Url("1")}, {"Blankets", Url("2")}}, false, false);
  ASSERT_EQ(manager.PageCount(), 3);
  EXPECT_EQ(manager.Page(1)->StickyTitle(), "");
  EXPECT_EQ(manager.Page(2)->StickyTitle(), "Blankets");
}

TEST_F(TabManagerTest, AGroupWithoutCloseOthersAppendsItsTabs) {
  TTabManagerSettings settings;
  settings.NewInFront = true;
  TTabManager& manager = MakeWith("*A B", settings);
  manager.OpenKelionGroup({{"One", Url("1")}, {"Two", Url("2")}}, false, false);
  EXPECT_EQ(Strip(), "A B One *Two");
}

TEST_F(TabManagerTest, CloseCommandsDoNothingWhileAGroupOpens) {
  Options().SetBool(TBoolOption::ConfirmCloseAll, false);
  TTabManager& manager = MakeWith("*A B");
  TBrowserTab* first = manager.GetActivePage();
  // Close commands that arrive while the entries open, e.g. from the events
  // of the new tabs.
  int closeAttempts = 0;
  QObject::connect(&manager, &TTabManager::PageInserted, [&] {
    if (!manager.GroupOpening()) return;
    ++closeAttempts;
    manager.CloseTab(first);
    manager.CloseAllTabs(true, false);
    manager.ClosePages({first});
  });
  manager.OpenKelionGroup({{"One", Url("1")}}, false, false);
  EXPECT_EQ(closeAttempts, 1);
  EXPECT_EQ(Strip(), "*A B One");
}

// Captions.
TEST_F(TabManagerTest, TheTitleLimitRebuildsEveryCaptionFromItsFullTitle) {
  const QString title(60, 'x');
  TTabManager& manager = MakeWith("A");
  Load(manager.NewTab(), title);
  manager.SetTitleLimit(10);
  EXPECT_EQ(Strip(), "A *" + title.left(10) + "...");
  EXPECT_EQ(Options().GetInt(TIntOption::LimitTitleLength), 10);
  manager.SetTitleLimit(0);
  EXPECT_EQ(manager.GetActivePage()->Caption(), title.left(50) + "...");
}

struct TWindowCaptionCase {
  const char* Name;
  bool ActiveTitle;
  QString Sponsor;
  bool WithTab;
  QString Caption;
  friend void PrintTo(const TWindowCaptionCase& c, std::ostream* out) { *out << c.Name; }
};

class WindowCaptionTest : public TabManagerTest, public ::testing::WithParamInterface<TWindowCaptionCase> {};

TEST_P(WindowCaptionTest, FollowsTheOptions) {
  Options().SetBool(TBoolOption::ShowActiveTitleInCaption, GetParam().ActiveTitle);
  Options().SetStr(TStrOption::SponsorCaption, GetParam().Sponsor);
  TTabManager& manager = GetParam().WithTab ? MakeWith("A") : Make();
  manager.UpdateCaption();
  EXPECT_EQ(FHost.Caption, GetParam().Caption);
}

INSTANTIATE_TEST_SUITE_P(
    Options, WindowCaptionTest,
    ::testing::Values(TWindowCaptionCase{"ActiveTitle", true, "", true, "A - Varkelion"},
                      TWindowCaptionCase{"ActiveTitle_NoTab", true, "", false, "Varkelion"},
                      TWindowCaptionCase{"Sponsor", false, "Mine", true, "Varkelion - Mine"},
                      TWindowCaptionCase{"BlankSponsor", false, "  ", true, "Varkelion"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The filter between the tabs and the window.
TEST_F(TabManagerTest, OnlyTheActiveTabReachesTheWindow) {
  Options().SetBool(TBoolOption::ShowActiveTitleInCaption, true);
  TTabManager& manager = MakeWith("A *B");
  TBrowserTab* background = Named("A");
  Q_EMIT Control(background).StatusTextChange("from A");
  Q_EMIT Control(background).ProgressChange(30, 100);
  Control(background).ChangeTitle("A2");
  Load(background, "A3");
  Q_EMIT Control(manager.GetActivePage()).StatusTextChange("from B");
  EXPECT_EQ(FHost.LogOf({"ShowStatusText", "ShowProgress", "ShowAddress", "AddressNavigated"}),
            QStringList{"ShowStatusText from B"});
  EXPECT_EQ(FHost.Caption, "B - Varkelion");

  // History flags: only the active tab's.
  background->GoBack();
  EXPECT_EQ(FHost.LogOf({"UpdateBackForward"}), QStringList{});
  Load(manager.GetActivePage(), "B2");
  EXPECT_EQ(FHost.LogOf({"UpdateBackForward"}), QStringList{"UpdateBackForward 1 0"});

  // A page's own full screen: only the active tab's takes the window.
  Control(background).SetPageFullScreen(true);
  Control(manager.GetActivePage()).SetPageFullScreen(true);
  EXPECT_EQ(FHost.LogOf({"PageFullScreenChanged"}), QStringList{"PageFullScreenChanged 1"});
}

TEST_F(TabManagerTest, ChoosingABackgroundTabMarksItsPageSeen) {
  TTabManager& manager = MakeWith("A *B");
  TBrowserTab* background = Named("A");
  Load(background, "A2");
  ASSERT_EQ(background->Tag(), 1);
  manager.ActivatePage(background);
  EXPECT_EQ(background->Tag(), 0);
  EXPECT_EQ(FHost.LogOf({"ActiveTabChanged"}), QStringList{"ActiveTabChanged A2"});
}

TEST_F(TabManagerTest, TabsGoWithTheManagerAndLeaveItWhenTheViewsFreeThem) {
  MakeWith("A *B C");
  QPointer<TBrowserTab> a(Named("A"));
  delete Named("B");
  EXPECT_EQ(Strip(), "*A C");
  delete Named("C");
  EXPECT_EQ(Strip(), "*A");
  FManager.reset();
  EXPECT_TRUE(a.isNull());
}

}  // namespace
