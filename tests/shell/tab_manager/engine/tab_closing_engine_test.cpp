// Closing tabs over the real engine: each page's beforeunload handler is run
// first and its leave question decides.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "../fake_tab_manager_host.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "support/click_page.h"
#include "support/http_test_server.h"
#include "support/leave_questions.h"
#include "support/wait_for.h"

namespace {

class TabClosingEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtWebEngine();
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    auto dialogs = std::make_unique<TLeaveQuestions>();
    FDialogs = dialogs.get();
    SetPageDialogs(std::move(dialogs));
    FServer.AddPage("/plain.htm", "<html><head><title>Plain</title></head><body>plain</body></html>");
    FServer.AddPage("/form.htm", "<html><head><title>Form</title></head><body><textarea></textarea>"
                                 "<script>onbeforeunload = function(e) { e.preventDefault(); return 'x'; };"
                                 "onmousedown = function() { document.title = 'Form used ' + (window.uses = (window.uses || 0) + 1); };</script>"
                                 "</body></html>");
    FServer.AddPage("/hung.htm", "<html><head><title>Hung</title></head><body>"
                                 "<script>onbeforeunload = function() { for (;;) {} };"
                                 "onmousedown = function() { document.title = 'Hung used'; };</script>"
                                 "</body></html>");
    FManager = std::make_unique<TTabManager>(FHost, TTabManagerSettings{});
  }
  void TearDown() override {
    FManager.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetPageDialogs(nullptr);
    InstallLanguage(nullptr);
  }

  // A shown tab (so that its page takes input) with the page loaded.
  TBrowserTab* Open(const QString& path) {
    TBrowserTab* tab = FManager->NewTab();
    tab->resize(640, 480);
    tab->show();
    tab->OpenAddress(FServer.Url(path));
    TWebBrowser& control = *tab->Browser()->Control();
    EXPECT_TRUE(WaitFor([&] { return control.ReadyState() == TReadyState::Complete; })) << path.toStdString();
    return tab;
  }

  // The person uses the page (its title changes when clicked): the engine
  // lets a page put its leave question only after that.
  static void Use(TBrowserTab* tab) {
    TWebBrowser& control = *tab->Browser()->Control();
    const QString before = control.LocationName();
    EXPECT_TRUE(WaitFor([&] {
      ClickPage(control);
      return control.LocationName() != before;
    }));
  }

  void AwaitAnswers() const { ASSERT_TRUE(WaitFor([&] { return !FManager->ClosesWaiting(); })); }
  QString Site() const { return FServer.Url({}); }

  THttpTestServer FServer;
  TFakeTabManagerHost FHost;
  TLeaveQuestions* FDialogs = nullptr;
  std::unique_ptr<TTabManager> FManager;
};

TEST_F(TabClosingEngineTest, StayKeepsTheTabAndLeaveClosesIt) {
  Open("/plain.htm");
  TBrowserTab* form = Open("/form.htm");
  FDialogs->Answers = {false, true};

  Use(form);
  FManager->CloseTab(form);
  AwaitAnswers();
  EXPECT_EQ(FDialogs->Asked, QStringList{Site()});
  EXPECT_EQ(FManager->PageIndexOf(form), 1);

  Use(form);
  FManager->CloseTab(form);
  AwaitAnswers();
  EXPECT_EQ(FDialogs->Asked.size(), 2);
  EXPECT_EQ(FManager->PageIndexOf(form), -1);
  EXPECT_EQ(FManager->PageCount(), 1);
}

// The last tab stays as the blank page: the page is left once, as agreed,
// without its question a second time for the blank page's navigation.
TEST_F(TabClosingEngineTest, TheLastTabLeavesItsPageForTheBlankPageAfterOneQuestion) {
  TBrowserTab* form = Open("/form.htm");
  Use(form);
  FManager->CloseTab(form);
  AwaitAnswers();
  EXPECT_TRUE(WaitFor([&] { return form->LocationURL() == "about:blank"; }));
  EXPECT_EQ(FDialogs->Asked, QStringList{Site()});
  EXPECT_EQ(FManager->PageCount(), 1);
}

TEST_F(TabClosingEngineTest, APageThatNeverAnswersIsClosedAnyway) {
  Open("/plain.htm");
  TBrowserTab* hung = Open("/hung.htm");
  Use(hung);
  FManager->CloseTab(hung);
  AwaitAnswers();
  EXPECT_EQ(FManager->PageIndexOf(hung), -1);
  EXPECT_TRUE(FDialogs->Asked.isEmpty());
}

}  // namespace
