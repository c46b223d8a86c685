// Popup and address blocking in the real window over the real engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVariant>
#include <memory>

#include "browsing/blocking/blocker/blocker.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/tab/browser_tab.h"
#include "platform/folders.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/list_file.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/popup_guard.h"
#include "shell/startup/startup_state.h"
#include "support/click_page.h"
#include "support/http_test_server.h"
#include "support/script_result.h"
#include "support/wait_for.h"
#include "window_engine_fixture.h"

namespace {
class BlockingEngineTest : public TWindowEngineTest {
 protected:
  void SetUp() override {
    TWindowEngineTest::SetUp();
    Options().SetBool(TBoolOption::BlockPlaySound, false);
    Options().SetStr(TStrOption::StartupMode, "Blank");
    StartupState().NoHome = true;
    FServer.AddPage("/b.htm", "<html><head><title>Page B</title></head><body>b</body></html>");
    // Whatever the notice says is kept, and the notice is closed.
    FNoticeWatch.setInterval(20);
    QObject::connect(&FNoticeWatch, &QTimer::timeout, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* notice = qobject_cast<TfrmConfirm*>(widget);
        if (!notice || !notice->isVisible()) continue;
        FNotices << notice->MessageLabel()->text();
        notice->accept();
      }
    });
    FNoticeWatch.start();
  }

  std::unique_ptr<TfrmMain> OpenWindow() {
    auto window = std::make_unique<TfrmMain>();
    window->resize(900, 700);
    window->show();
    return window;
  }

  static void Load(TfrmMain& window, const QString& url) {
    TBrowserTab* tab = window.GetActivePage();
    tab->NavigateTo(url);
    TWebBrowser& control = *tab->Browser()->Control();
    ASSERT_TRUE(WaitFor([&] { return control.LocationURL() == url && control.ReadyState() == TReadyState::Complete; }));
  }

  // Clicks into the page until its script has seen a press (the engine may
  // not take input for a moment after the load).
  static void ClickSeen(TWebBrowser& control) {
    for (int attempt = 0; attempt < 50; ++attempt) {
      ClickPage(control);
      if (WaitFor([&] { return ScriptResult(control, "window.downs > 0").toBool(); }, 200)) return;
    }
    ADD_FAILURE() << "the page never saw the click";
  }

  static int VisibleTabs(TfrmMain& window) { return window.Tabs().VisibleTabCount(); }

  THttpTestServer FServer;
  QTimer FNoticeWatch;
  QStringList FNotices;
};

TEST_F(BlockingEngineTest, APopupOfTheLoadScriptIsRefusedWithTheNoticeAndOneAfterAClickOpens) {
  FServer.AddPage("/load.htm", "<html><body><script>window.open('/b.htm')</script>load</body></html>");
  FServer.AddPage("/click.htm",
                  "<html><body style='margin:0'><div style='width:100%;height:400px'>click</div><script>"
                  "onmousedown = function() { if (!window.downs) window.open('/b.htm'); window.downs = 1; };"
                  "</script></body></html>");
  auto window = OpenWindow();

  Load(*window, FServer.Url("/load.htm"));
  ASSERT_TRUE(WaitFor([&] { return window->Popups().BlockedCount() == 1 && !FNotices.isEmpty(); }));
  EXPECT_EQ(FNotices, QStringList{Language().GetGlobalText("PopupNotifyUnrequested")});
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(window->Tabs().PageCount(), 1);
  EXPECT_FALSE(FServer.Requests().contains("/b.htm"));

  Load(*window, FServer.Url("/click.htm"));
  TBrowserTab* opener = window->GetActivePage();
  ClickSeen(*opener->Browser()->Control());
  ASSERT_TRUE(WaitFor([&] { return VisibleTabs(*window) == 2; }));
  TBrowserTab* popup = window->Tabs().Page(1);
  ASSERT_TRUE(WaitFor([&] { return popup->LocationURL() == FServer.Url("/b.htm"); }));
  EXPECT_TRUE(popup->TabVisible());
  EXPECT_EQ(window->Popups().BlockedCount(), 1);
  window.reset();
  EXPECT_EQ(Options().GetInt(TIntOption::PopupBlockCount), 1);
}

// A first address the popup list blocks closes the hidden tab (with the
// list's notice); a javascript address closes it without one.
TEST_F(BlockingEngineTest, TheFirstAddressOfANewWindowPassesThePopupList) {
  SaveListFile(DataFolder() + ListFiles::kPopup, {"*/b.htm"});
  FServer.AddPage("/click.htm",
                  "<html><body style='margin:0'><div style='width:100%;height:400px'>click</div><script>"
                  "onmousedown = function() { if (!window.downs) window.open('/b.htm'); window.downs = 1; };"
                  "</script></body></html>");
  auto window = OpenWindow();
  Load(*window, FServer.Url("/click.htm"));
  ClickSeen(*window->GetActivePage()->Browser()->Control());
  ASSERT_TRUE(WaitFor([&] { return window->Popups().BlockedCount() == 1 && !FNotices.isEmpty(); }));
  EXPECT_EQ(FNotices, QStringList{FServer.Url("/b.htm")});
  EXPECT_EQ(VisibleTabs(*window), 1);
  ASSERT_TRUE(WaitFor([&] { return window->Tabs().PageCount() == 1; }, 5000));
}

// The rules and the engine's gesture flag, page by page: they agree on a
// load script and a click; the engine also counts any key press as the
// person's, the rules only Enter and Alt with a key.
TEST_F(BlockingEngineTest, TheRulesAndTheEnginesGestureFlagAgreeOnLoadAndClickNotOnAKey) {
  FServer.AddPage("/load.htm", "<html><body><script>window.open('/b.htm')</script>load</body></html>");
  FServer.AddPage("/input.htm",
                  "<html><body style='margin:0'><div style='width:100%;height:400px'>input</div><script>"
                  "var mode = 'click';"
                  "onmousedown = function() {"
                  "  if (mode == 'click' && !window.downs) window.open('/b.htm'); window.downs = 1; };"
                                    "onkeydown = function() { if (mode == 'key') window.open('/b.htm'); };"
                  "</script></body></html>");
  auto window = OpenWindow();
  auto requests = [&] { return FServer.Requests().count("/b.htm"); };
  auto witnesses = [&] {
    const TPopupGuard::TWitnesses seen = window->Popups().LastWitnesses();
    return QString("rules %1, engine %2").arg(seen.Rules).arg(seen.Engine);
  };
  const int blockedBefore = window->Popups().BlockedCount();

  Load(*window, FServer.Url("/load.htm"));
  ASSERT_TRUE(WaitFor([&] { return window->Popups().BlockedCount() == blockedBefore + 1; }));
  EXPECT_EQ(witnesses(), "rules 0, engine 0");

  Load(*window, FServer.Url("/input.htm"));
  TWebBrowser& control = *window->GetActivePage()->Browser()->Control();
  QWidget* input = control.InputWidget();
  ClickSeen(control);
  ASSERT_TRUE(WaitFor([&] { return requests() == 1; }));
  EXPECT_EQ(witnesses(), "rules 1, engine 1");

  ScriptResult(control, "mode = 'key'");
  window->GetActivePage()->ResetPopupGuard();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(input, &press);
  QApplication::sendEvent(input, &release);
  ASSERT_TRUE(WaitFor([&] { return window->Popups().BlockedCount() == blockedBefore + 2; }));
  EXPECT_EQ(witnesses(), "rules 0, engine 1");
}

TEST_F(BlockingEngineTest, ABlockedImageIsTheEmptyImageAndNeverReachesTheServer) {
  FServer.AddPage("/page.htm", "<html><body><img id=ad src='/ad.gif'><img id=kept src='/kept.gif'></body></html>");
  FServer.AddPage("/ad.gif", "not an image");
  FServer.AddPage("/kept.gif", "not an image either");
  const QString host = QUrl(FServer.Url("/")).authority();
  SaveListFile(DataFolder() + ListFiles::kBlock, {host + "/ad.gif"});
  auto window = OpenWindow();
  Load(*window, FServer.Url("/page.htm"));
  TWebBrowser& control = *window->GetActivePage()->Browser()->Control();
  ASSERT_TRUE(WaitFor([&] { return ScriptResult(control, "document.getElementById('ad').complete").toBool(); }));
  EXPECT_EQ(ScriptResult(control, "var i = document.getElementById('ad'); i.naturalWidth + 'x' + i.naturalHeight").toString(),
            "1x1");
  EXPECT_TRUE(FServer.Requests().contains("/kept.gif"));
  EXPECT_FALSE(FServer.Requests().contains("/ad.gif")) << FServer.Requests().join(" ").toStdString();
  EXPECT_EQ(Blocker().BlockedCount(), 1);
  window.reset();
  EXPECT_EQ(Options().GetInt(TIntOption::BlockCount), 1);
}
}  // namespace
