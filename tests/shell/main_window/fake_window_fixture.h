#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "browsing/engine/fake/fake_web_browser.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/startup/startup_state.h"

// The real main window on the fake engine, whose pages load at once, started
// as a person starts it but without the questions that would wait for an
// answer: the shutdown confirmation and the default-browser offer.
class TFakeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWebBrowserFactory([](QWidget* parent) { return new TFakeWebBrowser(parent); });
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    Options().SetBool(TBoolOption::ConfirmShutdown, false);
    Options().SetBool(TBoolOption::AskDefaultBrowser, false);
    StartupState() = TStartupState();
  }
  void TearDown() override { InstallLanguage(nullptr); }
};
