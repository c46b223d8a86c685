// The cleanup window: its states, Start, Stop and Back, and what it keeps.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include "cleanup/gated_wiper.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "support/wait_for.h"
#include "ui/cleanup/clean_up_dialog.h"

namespace {
class CleanUpDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ChooseLanguageFile(LanguagesFolder(), kDefaultLanguageFile)));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  // The factory notes each step in made at the moment its wiper is created, so made shows the
  // order of the steps and also tells a run that was started from one that was not. Start mode 1
  // waits for the Start button; mode 2 begins by itself once shown.
  std::unique_ptr<TfrmCleanUp> Dialog(int startMode = 1) {
    return std::make_unique<TfrmCleanUp>(startMode, nullptr, [this](TCleanupStep step) {
      made << step;
      return new TGatedWiper(&gate);
    });
  }

  // "Start enabled, Stop disabled, Close enabled, options panel" and so on.
  static QString StateOf(const TfrmCleanUp& dialog) {
    // Folds the whole visible state into one string, so a single comparison covers it. The last
    // percent sign in the pattern is literal: a bar value of 0 gives "0%".
    const auto on = [](const QPushButton* button) { return button->isEnabled() ? "on" : "off"; };
    return QString("%1 %2, Stop %3, Close %4, %5 panel, %6%")
        .arg(dialog.StartButton->text(), on(dialog.StartButton), on(dialog.StopButton), on(dialog.CloseButton),
             dialog.Panels->currentIndex() == 0 ? "options" : "progress")
        .arg(dialog.ProgressBar->value());
  }

  // Starts without permits, so a wiper stays in its step until a test releases one. The wipers get
  // its address, so it has to outlive the dialogs; these are locals of the tests and go before the
  // fixture does.
  QSemaphore gate;
  QList<TCleanupStep> made;
};

TEST_F(CleanUpDialogTest, IdleRunningDoneAndBack) {
  auto dialog = Dialog();
  dialog->show();
  EXPECT_EQ(StateOf(*dialog), "Start on, Stop off, Close on, options panel, 0%");

  // One box stands for two steps here, the last open sites and the last open file, hence "Step 1
  // of 2".
  dialog->LastOpenCheck->setChecked(true);
  dialog->StartButton->click();
  EXPECT_EQ(StateOf(*dialog), "Start off, Stop on, Close off, progress panel, 0%");
  EXPECT_TRUE(dialog->Animator->isVisible());
  EXPECT_EQ(dialog->StepLabel->text(), "Step 1 of 2: Software\\Quandrell\\Varkelion\\CurrentVersion\\Last Open Sites");
  ASSERT_TRUE(WaitFor([&] { return dialog->CurrentLabel->text() == "item.txt"; }));

  // One permit ends one step. Releasing them singly lets the test see the second step before the
  // run is done.
  gate.release();
  ASSERT_TRUE(WaitFor([&] { return dialog->StepLabel->text() == "Step 2 of 2: last.dat"; }));
  gate.release();
  ASSERT_TRUE(WaitFor([&] { return dialog->State() == TCleanupState::Done; }));
  EXPECT_EQ(StateOf(*dialog), "Back on, Stop off, Close on, progress panel, 100%");
  EXPECT_EQ(dialog->StepLabel->text(), "Done: 2 steps finished.");
  EXPECT_EQ(dialog->CurrentLabel->text(), "");
  EXPECT_EQ(made, (QList<TCleanupStep>{TCleanupStep::LastOpenSites, TCleanupStep::LastOpenFile}));

  // In the Done state the same button reads Back; a click returns to the options and creates no
  // wiper.
  dialog->StartButton->click();
  EXPECT_EQ(StateOf(*dialog), "Start on, Stop off, Close on, options panel, 0%");
  EXPECT_EQ(made.size(), 2) << "Back only goes back";
}

TEST_F(CleanUpDialogTest, StopGoesIdleAndStartRunsTheSelectionAgain) {
  auto dialog = Dialog();
  dialog->show();
  dialog->CacheCheck->setChecked(true);
  dialog->CookiesCheck->setChecked(true);
  dialog->StartButton->click();
  // Stop has to hit a step that is under way, so the test waits until the first wiper reports its
  // item.
  ASSERT_TRUE(WaitFor([&] { return dialog->CurrentLabel->text() == "item.txt"; }));
  dialog->StopButton->click();
  EXPECT_EQ(StateOf(*dialog), "Start on, Stop off, Close on, options panel, 0%");

  dialog->StartButton->click();
  // One permit more, in case the stopped worker takes one on its way out.
  gate.release(3);
  ASSERT_TRUE(WaitFor([&] { return dialog->State() == TCleanupState::Done; }));
  // The first Cache belongs to the stopped run, which did not get as far as Cookies. The second
  // run begins again at Cache instead of resuming.
  EXPECT_EQ(made, (QList<TCleanupStep>{TCleanupStep::Cache, TCleanupStep::Cache, TCleanupStep::Cookies}));
}

TEST_F(CleanUpDialogTest, StartedAloneAfterTheBrowserItStartsAtOnceOrEndsWithNothingChosen) {
  auto nothing = Dialog(2);
  nothing->show();
  ASSERT_TRUE(WaitFor([&] { return !nothing->isVisible(); }));
  EXPECT_TRUE(made.isEmpty());

  // Set before the dialog is made, because it takes its boxes from the options.
  Options().SetBool(TBoolOption::CleanCookies, true);
  Options().SetBool(TBoolOption::CleanCloseOnDone, true);
  auto chosen = Dialog(2);
  chosen->show();
  // With no permit released yet the step cannot end, so the wait cannot miss the Running state.
  ASSERT_TRUE(WaitFor([&] { return chosen->State() == TCleanupState::Running; }));
  gate.release();
  ASSERT_TRUE(WaitFor([&] { return !chosen->isVisible(); })) << "closes when done";
  EXPECT_EQ(made, QList<TCleanupStep>{TCleanupStep::Cookies});
}

TEST_F(CleanUpDialogTest, TheBoxesAndTheMethodAreKeptForTheNextTime) {
  // The method box has the indexes 0 to 2, so 9 falls back to 0.
  Options().SetInt(TIntOption::CleanMethod, 9);
  {
    // The inner block destroys the dialog before the options are read. Start is not clicked, so
    // the choices have to be stored without a run.
    auto dialog = Dialog();
    EXPECT_EQ(dialog->ModeCombo->currentIndex(), 0) << "a method outside the three is the first";
    EXPECT_EQ(dialog->ModeCombo->count(), 3);
    dialog->HistoryCheck->setChecked(true);
    dialog->TypedUrlsCheck->setChecked(true);
    dialog->ModeCombo->setCurrentIndex(2);
  }
  EXPECT_TRUE(Options().GetBool(TBoolOption::CleanHistory));
  EXPECT_TRUE(Options().GetBool(TBoolOption::CleanTypedUrls));
  EXPECT_FALSE(Options().GetBool(TBoolOption::CleanCache));
  EXPECT_EQ(Options().GetInt(TIntOption::CleanMethod), 2);
  auto again = Dialog();
  EXPECT_TRUE(again->HistoryCheck->isChecked());
  EXPECT_EQ(again->ModeCombo->currentIndex(), 2);
}
}  // namespace
