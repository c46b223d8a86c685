// A run of the cleanup: its steps, its states, stop and start again.
#include <gtest/gtest.h>

#include "cleanup/cleanup_holders.h"
#include "cleanup/cleanup_run.h"
#include "cleanup/gated_wiper.h"
#include "settings/language.h"
#include "support/wait_for.h"

namespace {
using S = TCleanupStep;

TEST(CleanupSteps, TheTickedBoxesGiveTheirStepsInTheFixedOrder) {
  TCleanupChoices lastOpenOnly;
  lastOpenOnly.LastOpenSites = true;
  EXPECT_EQ(StepsFromChoices(lastOpenOnly), (QList<S>{S::LastOpenSites, S::LastOpenFile}));

  const TCleanupChoices all{true, true, true, true, true, true, true};
  EXPECT_EQ(StepsFromChoices(all), (QList<S>{S::Cache, S::History, S::Cookies, S::TypedUrls, S::AutoComplete,
                                             S::AutoCompletePasswords, S::LastOpenSites, S::LastOpenFile}));
  EXPECT_TRUE(StepsFromChoices({}).isEmpty());
}

// Records the order of the holders' calls and the steps the run made.
struct TRecorder : TCleanupHolder {
  QStringList Calls;
  void DropBeforeWipe(TCleanupStep step) override { Calls << "drop " + QString::number(int(step)); }
  void AfterWipe(TCleanupStep step) override { Calls << "after " + QString::number(int(step)); }
};

class CleanupRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(TStringLoader::FromBytes(
        "[CLEANUP]\nProcessingStatus=Step %d of %d: %s\nCountStatus=%d items\nDoneStatus=%d steps done\nStepCache=Cache\n"
        "StepHistory=History\n")));
    AddCleanupHolder(&holder);
    QObject::connect(&run, &TCleanupRun::StepText, [this](const QString& text) { stepText = text; });
    QObject::connect(&run, &TCleanupRun::StatusText, [this](const QString& text) { statusText = text; });
    QObject::connect(&run, &TCleanupRun::CurrentText, [this](const QString& text) { currentText = text; });
    QObject::connect(&run, &TCleanupRun::Progress, [this](int percent) { progress = percent; });
  }
  void TearDown() override {
    RemoveCleanupHolder(&holder);
    InstallLanguage(nullptr);
  }

  QSemaphore gate;
  QList<S> made;
  TRecorder holder;
  TCleanupRun run{[this](S step) {
    made << step;
    return new TGatedWiper(&gate);
  }};
  QString stepText, statusText, currentText;
  int progress = -1;
};

TEST_F(CleanupRunTest, StepsRunOneAfterTheOtherUntilDoneThenBackGoesIdle) {
  ASSERT_TRUE(run.Start({S::Cache, S::History}, TWipeMethod::OnePass));
  EXPECT_EQ(run.State(), TCleanupState::Running);
  EXPECT_EQ(stepText, "Step 1 of 2: Cache");
  ASSERT_TRUE(WaitFor([&] { return statusText == "1 items" && currentText == "item.txt"; }));
  EXPECT_EQ(made, QList<S>{S::Cache});  // the next step waits for this one

  gate.release();
  ASSERT_TRUE(WaitFor([&] { return stepText == "Step 2 of 2: History"; }));
  gate.release();
  ASSERT_TRUE(WaitFor([&] { return run.State() == TCleanupState::Done; }));
  EXPECT_EQ(stepText, "2 steps done");
  EXPECT_EQ(statusText, "");
  EXPECT_EQ(currentText, "");
  EXPECT_EQ(progress, 100);
  EXPECT_EQ(holder.Calls, (QStringList{"drop 0", "after 0", "drop 1", "after 1"}));

  EXPECT_FALSE(run.Start({S::Cache}, TWipeMethod::OnePass));
  run.Back();
  EXPECT_EQ(run.State(), TCleanupState::Idle);
}

TEST_F(CleanupRunTest, StopLeavesTheRunIdleAndAStartRunsTheSelectionFromTheFirstStep) {
  ASSERT_TRUE(run.Start({S::Cache, S::History}, TWipeMethod::OnePass));
  ASSERT_TRUE(WaitFor([&] { return currentText == "item.txt"; }));
  run.Stop();
  EXPECT_EQ(run.State(), TCleanupState::Idle);
  EXPECT_TRUE(run.Steps().isEmpty());
  // The stopped worker ends by itself and never starts the next step.
  WaitFor([] { return false; }, 200);
  EXPECT_EQ(made, QList<S>{S::Cache});
  EXPECT_EQ(holder.Calls, QStringList{"drop 0"});

  ASSERT_TRUE(run.Start({S::Cache, S::History}, TWipeMethod::OnePass));
  EXPECT_EQ(made, (QList<S>{S::Cache, S::Cache}));
  EXPECT_EQ(stepText, "Step 1 of 2: Cache");
  // One permit more, in case the stopped worker takes one on its way out.
  gate.release(3);
  ASSERT_TRUE(WaitFor([&] { return run.State() == TCleanupState::Done; }));
  EXPECT_EQ(made, (QList<S>{S::Cache, S::Cache, S::History}));
}

TEST_F(CleanupRunTest, NothingChosenStartsNothing) {
  EXPECT_FALSE(run.Start({}, TWipeMethod::OnePass));
  EXPECT_EQ(run.State(), TCleanupState::Idle);
  EXPECT_TRUE(made.isEmpty());
}
}  // namespace
