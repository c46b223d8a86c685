#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/url_history/history_store.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/startup_state.h"
#include "sidebar/frm_slider.h"
#include "sidebar/history_page.h"
#include "fake_window_fixture.h"

namespace {
class MainWindowSideBarTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
  }

  static QStringList Urls(const QList<THistoryEntry>& entries) {
    QStringList urls;
    for (const THistoryEntry& entry : entries) urls << entry.Url + " " + entry.Title;
    return urls;
  }
};
}  // namespace

TEST_F(MainWindowSideBarTest, EveryTopPageOfATabIsRecordedWithItsTitleButNotFailedOrBlankPagesOrFrames) {
  TfrmMain window;
  TBrowserTab* tab = window.GetActivePage();
  auto& control = static_cast<TFakeWebBrowser&>(*tab->MakeBrowser().Control());
  control.Script("http://news.test/").Title("News of the day").Frame("ad", "http://ads.test/frame.html");
  control.Script("http://down.test/").Error(503);
  tab->NavigateTo("http://news.test/");
  tab->NavigateTo("http://down.test/");
  // The real engine may tell the failure before it shows its error page.
  Q_EMIT control.NavigateError(control.Application(), "http://refused.test/", -105);
  Q_EMIT control.NavigateComplete2(control.Application(), "http://refused.test/");
  tab->NavigateTo("about:blank");
  // The blank tab takes the next page, with an engine page of its own.
  TBrowserTab* second = window.NewTab();
  static_cast<TFakeWebBrowser&>(*second->MakeBrowser().Control()).Script("http://news.test/").Title("News of the day");
  second->NavigateTo("http://news.test/");

  const QList<THistoryEntry> found = UrlHistory().Find("test");
  EXPECT_EQ(Urls(found), QStringList({"http://news.test/ News of the day"}));
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].VisitCount, 2);
  EXPECT_TRUE(UrlHistory().Find("about:blank").isEmpty());
}

TEST_F(MainWindowSideBarTest, TheViewCommandsShowAndHideTheBarAndItsStateOutlivesTheWindow) {
  Options().SetBool(TBoolOption::ViewKelionBar, false);
  Options().SetBool(TBoolOption::AutoHideKelionBar, true);
  {
    TfrmMain window;
    TfrmSlider* bar = window.SideBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->Shown());
    window.Commands().Action(TCommand::KelionBar)->trigger();
    EXPECT_TRUE(bar->Shown());
    EXPECT_TRUE(window.Commands().Action(TCommand::KelionBar)->isChecked());

    EXPECT_EQ(bar->SlideState(), TSlideState::Collapsed);
    window.Commands().Action(TCommand::ShowHistoryPane)->trigger();
    EXPECT_EQ(bar->ActivePage(), TfrmSlider::History);
    EXPECT_EQ(bar->SlideState(), TSlideState::Floating);
    window.Commands().Action(TCommand::ToggleSearchPane)->trigger();
    EXPECT_EQ(bar->ActivePage(), TfrmSlider::Search);
    window.Commands().Action(TCommand::ToggleSearchPane)->trigger();
    EXPECT_FALSE(bar->Shown());
    window.Commands().Action(TCommand::ToggleFavoritesPane)->trigger();
    EXPECT_TRUE(bar->Shown());
    bar->SetDockRight(true);
    window.close();
  }
  EXPECT_TRUE(Options().GetBool(TBoolOption::ViewKelionBar));
  EXPECT_FALSE(Options().GetBool(TBoolOption::KBLeft));
  TfrmMain again;
  EXPECT_TRUE(again.SideBar()->Shown());
  EXPECT_TRUE(again.SideBar()->DockRight());
}

// The question is answered by the button pressed: No keeps the history,
// Yes empties it and the side bar's tree with it.
TEST_F(MainWindowSideBarTest, ClearingTheHistoryAsksFirstAndEmptiesTheTree) {
  TfrmMain window;
  window.GetActivePage()->NavigateTo("http://news.test/");
  window.ShowKelionBar(true);
  window.Commands().Action(TCommand::ShowHistoryPane)->trigger();
  const QStandardItemModel* tree = window.SideBar()->HistoryPage()->Model();
  ASSERT_EQ(tree->rowCount(), 1);

  const auto answer = [](bool yes) {
    QTimer::singleShot(0, [yes] {
      if (auto* question = qobject_cast<TfrmConfirm*>(QApplication::activeModalWidget()))
        (yes ? question->OkButton() : question->CancelButton())->click();
    });
  };
  answer(false);
  window.ClearUrlHistory();
  EXPECT_EQ(UrlHistory().Find("news").size(), 1);

  answer(true);
  window.ClearUrlHistory();
  EXPECT_TRUE(UrlHistory().Find("news").isEmpty());
  QApplication::processEvents();
  EXPECT_EQ(tree->rowCount(), 0);
}
