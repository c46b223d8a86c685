#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/startup/startup_state.h"

// A main window on the real engine as a person starts it, without the
// questions that would wait for an answer: the shutdown confirmation and
// the default-browser offer.
class TWindowEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtWebEngine();
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    Options().SetBool(TBoolOption::ConfirmShutdown, false);
    Options().SetBool(TBoolOption::AskDefaultBrowser, false);
    StartupState() = TStartupState();
  }
  void TearDown() override { InstallLanguage(nullptr); }
};
