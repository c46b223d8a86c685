#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <functional>

#include "browsing/browser_wrapper/qstring_printer.h"
#include "browsing/browser_wrapper/scripted_control.h"
#include "browsing/tab/blank_page.h"
#include "browsing/tab/tab_images.h"
#include "fake_tab_owner.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"

namespace {

class BrowserTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TScriptedControl::InstallScriptedControls();
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  // The tab shows the blank page it draws itself, without an engine page.
  static bool DrawsTheBlankPage(TBrowserTab* tab) {
    const TBlankPage* page = tab->findChild<TBlankPage*>();
    return !tab->Browser() && page && page->isVisibleTo(tab) && page->TextShown();
  }
  static TScriptedControl& Control(TBrowserTab* tab) {
    return *static_cast<TScriptedControl*>(tab->MakeBrowser().Control());
  }
  static void Load(TBrowserTab* tab, const QString& url, const QString& title = QString()) {
    Control(tab).Script(url).Title(title.isEmpty() ? url.section('/', -1).toUpper() : title);
    Control(tab).Navigate(url);
  }

  TFakeTabOwner FOwner;
};

// Caption rules: the full text stays the hint.
struct TCaptionCase {
  const char* Name;
  QString Text;
  int Limit;
  QString Sticky;
  QString Caption;
  friend void PrintTo(const TCaptionCase& c, std::ostream* out) { *out << c.Name; }
};

class CaptionTest : public BrowserTabTest, public ::testing::WithParamInterface<TCaptionCase> {};

TEST_P(CaptionTest, ShortensEscapesAndNamesTheBlankPage) {
  Options().SetInt(TIntOption::LimitTitleLength, GetParam().Limit);
  TBrowserTab* tab = FOwner.Add();
  if (!GetParam().Sticky.isEmpty()) tab->SetStickyTitle(GetParam().Sticky);
  tab->SetCaptionText(GetParam().Text);
  EXPECT_EQ(tab->Caption(), GetParam().Caption);
  EXPECT_EQ(tab->Hint(), GetParam().Text);
}

const QString k60 = QString(30, 'a') + QString(30, 'b');

INSTANTIATE_TEST_SUITE_P(
    Rules, CaptionTest,
    ::testing::Values(
        TCaptionCase{"LimitShorterThanTitle", k60, 35, {}, k60.left(35) + "..."},
        TCaptionCase{"NoLimit_Fifty", k60, 0, {}, k60.left(50) + "..."},
        TCaptionCase{"LimitLongerThanTitle_StillFifty", k60, 80, {}, k60.left(50) + "..."},
        TCaptionCase{"ShortTitleWhole", "News", 35, {}, "News"},
        TCaptionCase{"AmpersandsDoubled", "Fish & Chips & Peas", 35, {}, "Fish && Chips && Peas"},
        TCaptionCase{"StickyTitleWhole", "Page", 35, k60 + "&", k60 + "&&"},
        TCaptionCase{"BlankAddress", "about:blank", 35, {}, "Blank Page"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BrowserTabTest, ALoadRunsFromNavigatingToComplete) {
  TBrowserTab* tab = FOwner.Add();
  TScriptedControl& control = Control(tab);
  control.Script("https://s/a").Title("A").Progress({40, 100});
  QList<int> statesAtCommit;
  QObject::connect(&control, &TWebBrowser::NavigateComplete2, [&] { statesAtCommit << tab->LoadState(); });

  control.SetDeferred(true);
  control.Navigate("https://s/a");
  EXPECT_EQ(tab->LoadState(), TBrowserTab::kNavigating);
  EXPECT_EQ(tab->PendingNavigation(), control.Application());
  EXPECT_EQ(tab->ImageIndex(), TabImages::kLoading);
  control.Finish();

  EXPECT_EQ(statesAtCommit, QList<int>({TBrowserTab::kNavigated}));
  EXPECT_EQ(tab->LoadState(), TBrowserTab::kComplete);
  EXPECT_EQ(tab->PendingNavigation(), 0u);
  EXPECT_TRUE(tab->Secure());
  EXPECT_EQ(tab->Zone(), 3);
  EXPECT_EQ(tab->Caption(), "A");
  EXPECT_EQ(tab->Title(), "A");
  EXPECT_EQ(FOwner.LogOf({"AddressNavigated", "ShowAddress", "ShowProgress", "UpdateCaption"}),
            QStringList({"AddressNavigated https://s/a", "ShowAddress https://s/a", "UpdateCaption",
                         "ShowProgress 40", "ShowAddress https://s/a"}));

  control.SetDeferred(false);
  Load(tab, "http://s/b");
  EXPECT_FALSE(tab->Secure());
}

// The caption shows the address asked for until the page names itself; a
// load that brings no new name leaves the caption to the page shown.
TEST_F(BrowserTabTest, TheCaptionIsTheAddressAskedForUntilAPageNamesItself) {
  struct Case {
    const char* name;
    QString url;
    QString caption;
  };
  const Case cases[] = {
      {"a new page: its title", "http://s/b", "B"},
      {"a download: the page stays", "http://s/file.bin", "A"},
      {"the same page again, named as before", "http://s/a", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFakeTabOwner owner;
    TBrowserTab* tab = owner.Add();
    Control(tab).Script("http://s/file.bin").Download();
    Load(tab, "http://s/a");
    Control(tab).Script("http://s/b").Title("B");
    Control(tab).SetDeferred(true);
    tab->NavigateTo(c.url);
    EXPECT_EQ(tab->Caption(), c.url);
    Control(tab).Finish();
    EXPECT_EQ(tab->Caption(), c.caption);
    EXPECT_EQ(Control(tab).LocationURL(), c.url == "http://s/b" ? c.url : "http://s/a");
  }
}

TEST_F(BrowserTabTest, ScriptAddressesStartNoLoad) {
  TBrowserTab* tab = FOwner.Add();
  Load(tab, "http://s/a");
  FOwner.Log.clear();
  Control(tab).SetDeferred(true);
  Control(tab).Navigate("javascript:go()");
  EXPECT_EQ(tab->PendingNavigation(), 0u);
  EXPECT_EQ(tab->LoadState(), TBrowserTab::kComplete);
  EXPECT_TRUE(FOwner.LogOf({"AddressNavigated", "RefreshIndicators"}).isEmpty());
}

// View Source is the person's command: its tab is no page's request for a
// window, so an owner that refuses every such request still gives it.
TEST_F(BrowserTabTest, ViewSourceOpensANewTabBehindWithoutAskingForAWindow) {
  TBrowserTab* tab = FOwner.Add();
  Load(tab, "http://s/page");
  tab->ViewSource();
  ASSERT_EQ(FOwner.Tabs.size(), 2);
  EXPECT_EQ(Control(FOwner.Tabs[1]).LocationURL(), "view-source:http://s/page");
  EXPECT_EQ(FOwner.Active, tab);
  EXPECT_EQ(FOwner.LogOf({"NewWindowRequested", "NewTabBehind"}), QStringList({"NewTabBehind"}));
}

// A locked tab keeps its page; every request opens in a new tab behind it.
TEST_F(BrowserTabTest, ALockedTabHandsEveryNavigationToANewTabBehind) {
  const std::pair<const char*, QString> requests[] = {
      {"top", "http://s/next"}, {"frame", "http://s/inner"}, {"script", "javascript:open()"}};
  for (const auto& [kind, url] : requests) {
    TFakeTabOwner owner;
    TBrowserTab* tab = owner.Add();
    Control(tab).Script("http://s/set").Frame("left", "http://s/l");
    Control(tab).Navigate("http://s/set");
    tab->SetLocked(true);
    EXPECT_EQ(tab->ImageIndex(), TabImages::kLocked);

    if (QString(kind) == "frame") {
      Control(tab).NavigateFrame("left", url);
    } else {
      Control(tab).Navigate(url);
    }
    ASSERT_EQ(owner.Tabs.size(), 2) << kind;
    TBrowserTab* behind = owner.Tabs[1];
    EXPECT_EQ(Control(tab).LocationURL(), "http://s/set") << kind;
    EXPECT_EQ(Control(behind).LocationURL(), url) << kind;
    EXPECT_TRUE(behind->ActivateOnNavigate) << kind;
    EXPECT_EQ(owner.Active, tab) << kind;
    EXPECT_EQ(tab->ImageIndex(), TabImages::kLocked) << kind;
  }
}

TEST_F(BrowserTabTest, APopupTabShowsItselfAtItsFirstNavigationOrIsSwept) {
  for (bool accepted : {true, false}) {
    TFakeTabOwner owner;
    owner.AcceptFirst = accepted;
    TBrowserTab* tab = owner.Add(/*hidden=*/true);
    EXPECT_TRUE(tab->AwaitingFirstNavigation());
    EXPECT_FALSE(tab->TabVisible());
    tab->OpenerAllowed = true;
    Control(tab).SetDeferred(true);
    Control(tab).Navigate("http://ads/x");

    EXPECT_FALSE(tab->AwaitingFirstNavigation());
    EXPECT_EQ(tab->PopupAddress, "http://ads/x");
    EXPECT_EQ(tab->TabVisible(), accepted);
    EXPECT_EQ(tab->Closing, !accepted);
    EXPECT_EQ(tab->OpenerAllowed, !accepted);
    EXPECT_EQ(owner.LogOf({"SweepClosing"}).size(), accepted ? 0 : 1);
    if (accepted) {
      EXPECT_EQ(tab->Caption(), "Loading...");
      EXPECT_EQ(tab->PendingNavigation(), Control(tab).Application());
    } else {
      EXPECT_FALSE(Control(tab).Busy());
    }
  }
}

struct TProgressCase {
  int Progress;
  int Max;
  int Percent;
  bool Shown;
};

TEST_F(BrowserTabTest, ProgressIsAWholePercentShownUntilItIsComplete) {
  TBrowserTab* tab = FOwner.Add();
  Load(tab, "http://s/a");
  const TProgressCase cases[] = {{0, 100, 0, true},  {-5, 100, 0, true},  {50, 0, 0, true},      {1, 3, 33, true},
                                 {2, 3, 66, true},   {100, 100, 100, false}, {150, 100, 100, true}, {7, 7, 100, false}};
  for (const TProgressCase& c : cases) {
    FOwner.Log.clear();
    Q_EMIT Control(tab).ProgressChange(c.Progress, c.Max);
    EXPECT_EQ(tab->Progress(), c.Percent) << c.Progress << "/" << c.Max;
    EXPECT_EQ(FOwner.LogOf({"ShowProgress"}).size(), c.Shown ? 1 : 0) << c.Progress << "/" << c.Max;
  }
}

// While the page has navigated, the image follows the progress.
TEST_F(BrowserTabTest, ProgressImagesWhileThePageLoads) {
  TBrowserTab* tab = FOwner.Add();
  TScriptedControl& control = Control(tab);
  const std::pair<int, int> steps[] = {{0, TabImages::kLoading}, {10, 1}, {19, 1}, {20, 2}, {59, 3},
                                       {60, 4},                  {99, 5}, {100, 6}};
  QList<int> images;
  QObject::connect(&control, &TWebBrowser::NavigateComplete2, [&] {
    for (const auto& [progress, image] : steps) {
      Q_EMIT control.ProgressChange(progress, 100);
      images << tab->ImageIndex();
    }
  });
  control.Navigate("http://s/a");
  QList<int> expected;
  for (const auto& step : steps) expected << step.second;
  EXPECT_EQ(images, expected);
}

// Switching the site icons over shows on a finished page at once.
TEST_F(BrowserTabTest, TheFinishedImageTellsSeenFromUnseenPagesAndFollowsTheFavIconSwitch) {
  struct TCase { const char* Name; bool FavIcons; bool Active; int Image; int Tag; int ImageSwitched; };
  const TCase cases[] = {
      {"FavIconsOff_Background", false, false, TabImages::kFinished, 1, TabImages::kDefaultPageIcon},
      {"FavIconsOff_Active", false, true, TabImages::kNone, 0, TabImages::kDefaultPageIcon},
      {"FavIconsOn_Background", true, false, TabImages::kDefaultPageIcon, 1, TabImages::kFinished}};
  for (const TCase& c : cases) {
    TFakeTabOwner owner;
    owner.FavIconsShown = c.FavIcons;
    TBrowserTab* tab = owner.Add();
    TBrowserTab* other = owner.Add();
    owner.Active = c.Active ? tab : other;
    Load(tab, "http://s/a");
    EXPECT_EQ(tab->ImageIndex(), c.Image) << c.Name;
    EXPECT_EQ(tab->Tag(), c.Tag) << c.Name;
    owner.FavIconsShown = !c.FavIcons;
    tab->ShowFavIconsChanged();
    EXPECT_EQ(tab->ImageIndex(), c.ImageSwitched) << c.Name;
  }
}

TEST_F(BrowserTabTest, ALockedTabKeepsItsImageThroughLoadsAndUnlockingClearsIt) {
  TBrowserTab* tab = FOwner.Add();
  tab->LockAfterNavigate = true;
  Load(tab, "http://s/a");
  EXPECT_TRUE(tab->Locked());
  EXPECT_EQ(tab->ImageIndex(), TabImages::kLocked);
  Control(tab).Refresh();
  Q_EMIT Control(tab).ProgressChange(50, 100);
  EXPECT_EQ(tab->ImageIndex(), TabImages::kLocked);
  tab->SetLocked(false);
  EXPECT_EQ(tab->ImageIndex(), TabImages::kNone);
}

TEST_F(BrowserTabTest, FollowsBackForwardStateAndThePagesSizeRequests) {
  TBrowserTab* tab = FOwner.Add();
  Load(tab, "http://s/a");
  Load(tab, "http://s/b");
  EXPECT_TRUE(tab->CanGoBack());
  EXPECT_FALSE(tab->CanGoForward());
  tab->GoBack();
  EXPECT_TRUE(tab->CanGoForward());
  EXPECT_EQ(Control(tab).LocationURL(), "http://s/a");
  EXPECT_EQ(FOwner.LogOf({"UpdateBackForward"}).size(), 3);

  tab->resize(800, 600);
  Control(tab).RequestGeometry(300, 200);
  EXPECT_EQ(tab->RequestedWidth(), 300);
  EXPECT_EQ(tab->Browser()->size(), QSize(300, 200));
}

TEST_F(BrowserTabTest, KeysAndRefreshesSetThePopupGuard) {
  TBrowserTab* tab = FOwner.Add();
  Load(tab, "http://s/a");

  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(Control(tab).InputWidget(), &enter);
  EXPECT_TRUE(tab->LaunchKeyDown);
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QCoreApplication::sendEvent(Control(tab).InputWidget(), &letter);
  EXPECT_FALSE(tab->LaunchKeyDown);
  QCoreApplication::sendEvent(Control(tab).InputWidget(), &enter);
  tab->Refresh();
  EXPECT_FALSE(tab->LaunchKeyDown) << "a refresh starts the guard afresh";
}

TEST_F(BrowserTabTest, ClosingTheOnlyTabLeavesABlankUnlockedTab) {
  TBrowserTab* tab = FOwner.Add();
  tab->OpenAddress("http://s/a");
  tab->SetStickyTitle("Mine");
  tab->SetLocked(true);
  tab->HideFromCloseAll = true;

  tab->Close();
  ASSERT_EQ(FOwner.Tabs, QList<TBrowserTab*>({tab}));
  EXPECT_FALSE(tab->Closing);
  EXPECT_FALSE(tab->Locked());
  EXPECT_FALSE(tab->HideFromCloseAll);
  EXPECT_TRUE(tab->HomeAddress.isEmpty());
  EXPECT_TRUE(tab->StickyTitle().isEmpty());
  EXPECT_EQ(tab->Caption(), "Blank Page");
  EXPECT_EQ(tab->LocationURL(), "about:blank");
  EXPECT_TRUE(DrawsTheBlankPage(tab));
  EXPECT_TRUE(FOwner.LogOf({"DestroyTab", "NewTab", "NewTabBehind"}).isEmpty());
}

TEST_F(BrowserTabTest, ClosingTheOnlyFixedSizeTabReplacesIt) {
  TBrowserTab* tab = FOwner.Add();
  Load(tab, "http://s/a");
  Q_EMIT Control(tab).WindowSetResizable(false);
  tab->Close();
  EXPECT_EQ(FOwner.LogOf({"NewTab", "DestroyTab"}), QStringList({"NewTab", "DestroyTab 0"}));
  ASSERT_EQ(FOwner.Tabs.size(), 1);
  EXPECT_NE(FOwner.Tabs[0], tab);
  EXPECT_EQ(FOwner.Tabs[0]->LocationURL(), "about:blank");
  EXPECT_TRUE(DrawsTheBlankPage(FOwner.Tabs[0]));
}

TEST_F(BrowserTabTest, ClosingOneOfSeveralTabsActivatesItsSuccessor) {
  // The first tab hands over to its right neighbour, the others to their left one.
  struct TCase { int Closing; int Active; QStringList Log; int ActiveAfter; };
  const TCase cases[] = {{0, 0, {"ActivateSuccessor 0", "DestroyTab 0"}, 1},
                         {2, 2, {"ActivateSuccessor 2", "DestroyTab 2"}, 1},
                         {1, 0, {"DestroyTab 1"}, 0}};
  for (const TCase& c : cases) {
    TFakeTabOwner owner;
    for (int i = 0; i < 3; ++i) owner.Add();
    const QList<TBrowserTab*> tabs = owner.Tabs;
    owner.Active = tabs[c.Active];
    TBrowserTab* closing = tabs[c.Closing];
    closing->Close();
    EXPECT_EQ(owner.LogOf({"ActivateSuccessor", "DestroyTab"}), c.Log);
    EXPECT_TRUE(closing->Closing);
    EXPECT_FALSE(closing->TabVisible());
    EXPECT_EQ(owner.Active, tabs[c.ActiveAfter]);
  }
}

// A page leaves for the blank page as for any other (its leave question,
// its history), and only then does the tab let its engine page go.
TEST_F(BrowserTabTest, ThePageGoesToTheBlankPageBeforeTheTabLetsItsEnginePageGo) {
  TBrowserTab* tab = FOwner.Add();
  Load(tab, "http://s/a");
  Load(tab, "http://s/b");
  const QPointer<TScriptedControl> control(&Control(tab));
  ASSERT_TRUE(tab->CanGoBack());
  control->SetDeferred(true);
  tab->NavigateTo("about:blank");
  EXPECT_EQ(tab->Browser()->Control(), control.data());
  EXPECT_FALSE(DrawsTheBlankPage(tab));

  control->Finish();
  EXPECT_EQ(tab->Browser(), nullptr);
  EXPECT_TRUE(DrawsTheBlankPage(tab));
  EXPECT_EQ(tab->LocationURL(), "about:blank");
  EXPECT_EQ(tab->Caption(), "Blank Page");
  EXPECT_EQ(tab->LoadState(), TBrowserTab::kComplete);
  EXPECT_FALSE(tab->CanGoBack());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(control.isNull()) << "the engine page is gone";

  tab->NavigateTo("http://s/c");
  EXPECT_EQ(Control(tab).LocationURL(), "http://s/c") << "a new engine page for the next address";
  EXPECT_FALSE(DrawsTheBlankPage(tab));
}

// A restored tab behind the others stands for its address and title: every
// command a person can give it sees them, and none makes an engine page
// before the tab is shown.
TEST_F(BrowserTabTest, AWaitingTabAnswersCommandsWithWhatItStandsForAndLoadsWhenShown) {
  TBrowserTab* tab = FOwner.Add();
  FOwner.Add();
  tab->OpenAddressWhenShown("http://s/a?q=1", "Saved & kept");
  for (const auto& command : std::initializer_list<std::function<void()>>{
           [&] { tab->Refresh(); }, [&] { tab->Stop(); }, [&] { tab->GoBack(); }, [&] { tab->GoForward(); },
           [&] { tab->Find(); }, [&] { tab->Copy(); }, [&] { tab->Print(true); }, [&] { tab->ViewSource(); },
           [&] { tab->FollowNextLink(); }, [&] { tab->SetTextSize(4); }, [&] { tab->UIActivate(); },
           [&] { tab->SetStickyTitle(QString()); }, [&] { tab->SetLocked(true); }, [&] { tab->SetLocked(false); },
           [&] { tab->PageFileForEditor([](const QString& path) { EXPECT_TRUE(path.isEmpty()); }); }})
    command();
  EXPECT_TRUE(tab->Waiting());
  EXPECT_EQ(tab->Browser(), nullptr);
  EXPECT_EQ(tab->ImageIndex(), TabImages::kWaiting);
  EXPECT_EQ(tab->Caption(), "Saved && kept");
  EXPECT_EQ(tab->LocationURL(), "http://s/a?q=1");
  EXPECT_EQ(tab->SavedAddress(), "http://s/a?q=1");
  EXPECT_EQ(tab->LocationName(), "Saved & kept");
  EXPECT_EQ(tab->HomeAddress, "http://s/a?q=1");
  EXPECT_EQ(tab->ProposedPopupEntry(), "http://s/a");
  EXPECT_TRUE(tab->CanAddToFavorites());
  EXPECT_EQ(tab->LoadState(), TBrowserTab::kComplete) << "it is not busy";

  // Locked, it keeps the page it stands for: another address goes to a new
  // tab, its own still loads when it is shown.
  tab->SetLocked(true);
  tab->NavigateTo("http://s/other");
  EXPECT_EQ(FOwner.LogOf({"NewTabBehind"}), QStringList({"NewTabBehind"}));
  EXPECT_TRUE(tab->Waiting());
  tab->LoadWaitingAddress();
  EXPECT_FALSE(tab->Waiting());
  EXPECT_EQ(Control(tab).LocationURL(), "http://s/a?q=1");
  EXPECT_EQ(tab->ImageIndex(), TabImages::kLocked);
  EXPECT_EQ(FOwner.LogOf({"NewTabBehind"}).size(), 1);
}

TEST_F(BrowserTabTest, FollowNextLinkLoadsTheLastNextLink) {
  TBrowserTab* tab = FOwner.Add();
  Control(tab).Script("http://s/list").Links(
      {{"Next page", "http://s/2"}, {"Previous", "http://s/0"}, {"nExT »", "http://s/3"}, {"next", ""}});
  Control(tab).Navigate("http://s/list");
  tab->FollowNextLink();
  EXPECT_EQ(Control(tab).LocationURL(), "http://s/3");
}

TEST_F(BrowserTabTest, AnEditorGetsThePagesOwnFileOrACopy) {
  const QString local = QDir::tempPath() + "/tab test page.htm";
  QFile file(local);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const std::pair<QString, QString> cases[] = {
      {local, local},
      {"file://" + QString(local).replace(" ", "%20"), local},
      {"http://s/a", "copy"},
  };
  for (const auto& [url, expected] : cases) {
    TBrowserTab* tab = FOwner.Add();
    Control(tab).Markup = "<html></html>";
    Control(tab).Navigate(url);
    QString path;
    tab->PageFileForEditor([&](const QString& p) { path = p; });
    if (expected == "copy") {
      EXPECT_TRUE(QFileInfo(path).fileName().startsWith("tmp")) << path.toStdString();
      QFile::remove(path);
    } else {
      EXPECT_EQ(path, expected);
    }
  }
  QFile::remove(local);
}

TEST_F(BrowserTabTest, SmallerRules) {
  TBrowserTab* tab = FOwner.Add();
  tab->PopupAddress = "http://ads/pop.htm?id=1?x";
  EXPECT_EQ(tab->ProposedPopupEntry(), "http://ads/pop.htm");
  EXPECT_FALSE(tab->CanShowPrivacyReport());
  EXPECT_FALSE(tab->CanAddToFavorites());

  // The update check follows the first page of a named host, once.
  Load(tab, "http://localhost/");
  EXPECT_TRUE(tab->CanAddToFavorites());
  EXPECT_TRUE(FOwner.LogOf({"TriggerUpdateCheck"}).isEmpty());
  Load(tab, "http://www.example.org/");
  Load(tab, "http://www.example.net/");
  EXPECT_EQ(FOwner.LogOf({"TriggerUpdateCheck"}).size(), 1);
}

}  // namespace
