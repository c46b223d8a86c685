// The cleanup from the window's Tools menu, while the window holds the
// typed addresses.
#include <gtest/gtest.h>

#include <QAction>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/url_history/history_store.h"
#include "cleanup/cleanup_run.h"
#include "integration/typed_urls.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/address_bar/address_box.h"
#include "shell/chrome/commands.h"
#include "shell/main_window/main_window.h"
#include "support/wait_for.h"

TEST(MainWindowCleanup, TypedAddressesWipedWhileTheWindowRunsAreNeitherShownNorWrittenBack) {
  SetWebBrowserFactory([](QWidget* parent) { return new TFakeWebBrowser(parent); });
  InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  Options().SetBool(TBoolOption::ConfirmShutdown, false);
  SaveTypedUrls({"http://typed.test/", "http://secret.test/"});
  {
    TfrmMain window;
    window.show();
    EXPECT_TRUE(window.Commands().Action(TCommand::Cleanup)->isEnabled());
    auto* box = window.findChild<TAddressBox*>("cboAddress");
    ASSERT_EQ(box->count(), 2);

    TCleanupRun run;
    ASSERT_TRUE(run.Start({TCleanupStep::TypedUrls}, TWipeMethod::OnePass));
    ASSERT_TRUE(WaitFor([&] { return run.State() == TCleanupState::Done; }));
    EXPECT_EQ(box->count(), 0);
    EXPECT_TRUE(LoadTypedUrls(25).isEmpty());
    window.close();
  }
  EXPECT_TRUE(LoadTypedUrls(25).isEmpty()) << "the window wrote the addresses back";
  InstallLanguage(nullptr);
}

TEST(MainWindowCleanup, TheHistoryStepEmptiesTheHistoryTheWindowHoldsOpen) {
  SetWebBrowserFactory([](QWidget* parent) { return new TFakeWebBrowser(parent); });
  InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  Options().SetBool(TBoolOption::ConfirmShutdown, false);
  {
    TfrmMain window;
    window.OpenLocation("http://visited.test/", false);
    ASSERT_EQ(UrlHistory().Find("visited").size(), 1);

    TCleanupRun run;
    ASSERT_TRUE(run.Start({TCleanupStep::History}, TWipeMethod::OnePass));
    ASSERT_TRUE(WaitFor([&] { return run.State() == TCleanupState::Done; }));
    EXPECT_TRUE(UrlHistory().Find("visited").isEmpty());
    window.close();
  }
  InstallLanguage(nullptr);
}
