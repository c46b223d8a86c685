// The download window through its stages, with the desktop played by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "browsing/downloads/download_folders.h"
#include "browsing/downloads/scripted_download.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "settings/used_folders.h"
#include "ui/downloads/download_window.h"

namespace {
// Runs the deferred deletions, also those the deleted objects ask for.
void DeleteLaterObjects() {
  // The event type is named because Qt otherwise holds deferred deletions back until control
  // returns to the event loop, which these tests do not run.
  for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DownloadWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    // Plays the Save dialog: it keeps the suggested path for the test and answers with FChosen.
    // While FChosen is unset the answer is empty, which the window takes as backing out.
    FDesktop.ChooseSaveTarget = [this](QWidget*, const QString& suggested) {
      FSuggested = suggested;
      return FChosen;
    };
    FDesktop.OpenDocument = [this](const QString& path) {
      FOpened.append(path);
      return true;
    };
    FDesktop.ExploreFolder = [this](const QString& folder) {
      FExplored.append(folder);
      return true;
    };
  }
  // The window goes first, as it takes its texts from the installed language. FWindow may already
  // be null when the test closed the window; deleting null does nothing.
  void TearDown() override {
    delete FWindow;
    DeleteLaterObjects();
    InstallLanguage(nullptr);
  }

  // Announces a download, which gets its window as the program makes it;
  // the announcement returns with the question open.
  void Announce(const QString& name = "report.pdf") {
    FDownload = new TScriptedDownload(name, "application/pdf");
    // Connected just for this one announcement, so that a second call in the same test does not
    // leave two handlers, each making a window.
    const auto connection = QObject::connect(&EngineDownloads(), &TEngineDownloads::DownloadRequested,
                                             [&](TDownload* download) {
                                               FWindow = new TfrmDownload(download, FDesktop, nullptr);
                                               FWindow->show();
                                             });
    EngineDownloads().Announce(FDownload);
    QObject::disconnect(connection);
    // The signal is delivered within Announce, so the window exists as soon as the call returns,
    // without waiting.
    ASSERT_TRUE(FWindow);
    EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Question);
  }
  // Announces a download and answers its question with the button, as the
  // user would after a while.
  void AnnounceAndAnswer(const char* button, const QString& name = "report.pdf") {
    Announce(name);
    EXPECT_EQ(Text("lblName"), name);
    EXPECT_EQ(Text("lblType"), "application/pdf");
    EXPECT_EQ(Text("lblFrom"), "http://127.0.0.1/files/" + name);
    // No data has come yet and no total was given, so the size cannot be told at this point.
    EXPECT_EQ(Text("lblSize"), "Unknown");
    Button(button)->click();
  }
  // The path a file has in the holding folder, where data is kept until the transfer is complete.
  static QString Held(const QString& name) { return QDir(HoldingDownloadsFolder()).filePath(name); }
  QPushButton* Button(const char* name) const { return FWindow->findChild<QPushButton*>(name); }
  QString Text(const char* label) const {
    for (QLabel* candidate : FWindow->findChildren<QLabel*>())
      if (candidate->objectName() == label) return candidate->text();
    // A missing label gives a readable text instead of a null pointer, so the failed comparison
    // names the label.
    return "<no " + QString(label) + ">";
  }
  // The names come in the order of this list, not of the layout. Each button is looked up without
  // a null check, so all five have to exist in every stage, hidden where they do not apply. A
  // hidden window would give an empty list.
  QStringList VisibleButtons() const {
    QStringList names;
    for (const char* name : {"btnOpen", "btnSave", "btnOpenFolder", "btnCancel", "btnClose"})
      if (Button(name)->isVisible()) names.append(name);
    return names;
  }
  void CloseWindow() {
    // Closing schedules the deletion of the window; running the deferred deletions here lets the
    // tests check the pointers right after.
    FWindow->close();
    DeleteLaterObjects();
  }

  QTemporaryDir FDir;
  TDownloadDesktop FDesktop;
  QString FChosen;
  QString FSuggested;
  QStringList FOpened;
  QStringList FExplored;
  // The window and the download are deleted by the program during a test. Guarded pointers turn
  // null then, which is how the tests see the deletion.
  QPointer<TScriptedDownload> FDownload;
  QPointer<TfrmDownload> FWindow;
};

TEST_F(DownloadWindowTest, SaveShowsTheTransferThenTheFinishedFile) {
  // Nothing here creates the folder "kept", so saving has to make it.
  FChosen = FDir.filePath("kept/report.pdf");
  // Worked out before the answer, because saving stores a new last folder in the options.
  const QString suggested = QDir(DownloadFolder()).filePath("report.pdf");
  AnnounceAndAnswer("btnSave");
  EXPECT_EQ(FSuggested, suggested);
  ASSERT_EQ(FWindow->Stage(), TfrmDownload::TStage::Transfer);
  // Although the target is known by now, the data stays in the .part file of the holding folder;
  // the chosen path is filled on completion.
  EXPECT_EQ(FDownload->WrittenPath(), Held("report.pdf.part")) << "the data goes on where it began";
  EXPECT_EQ(Options().GetStr(TStrOption::LastFolder), FDir.filePath("kept")) << "the folder is remembered";
  EXPECT_EQ(VisibleButtons(), QStringList({"btnCancel"}));

  FDownload->Write(QByteArray(1024, 'x'), 4096);
  EXPECT_EQ(Text("lblSize"), "1 KB of 4 KB");
  // 1024 of 4096 bytes is a quarter, shown as 250, so the bar counts in thousandths rather than
  // percent.
  EXPECT_EQ(FWindow->findChild<QProgressBar*>()->value(), 250);
  EXPECT_EQ(Text("lblRate"), "Estimating...");

  // These 3072 bytes bring the sum to the announced 4096 before the download is reported complete.
  FDownload->Write(QByteArray(3072, 'x'), 4096);
  FDownload->Complete();
  ASSERT_EQ(FWindow->Stage(), TfrmDownload::TStage::Done);
  EXPECT_EQ(Text("lblSavedTo"), FChosen);
  EXPECT_EQ(VisibleButtons(), QStringList({"btnOpen", "btnOpenFolder", "btnClose"}));
  EXPECT_TRUE(FOpened.isEmpty()) << "saving opens nothing by itself";
  Button("btnOpen")->click();
  Button("btnOpenFolder")->click();
  EXPECT_EQ(FOpened, QStringList({FChosen}));
  EXPECT_EQ(FExplored, QStringList({FDir.filePath("kept")}));

  Button("btnClose")->click();
  DeleteLaterObjects();
  // Closing a finished window deletes both the window and its download, but the saved file stays.
  EXPECT_FALSE(FWindow);
  EXPECT_FALSE(FDownload) << "the window deletes the download it accepted";
  EXPECT_TRUE(QFile::exists(FChosen));
}

// A desktop without a program for the file or the folder: the window says
// what could not be opened instead of doing nothing.
TEST_F(DownloadWindowTest, WithoutAHandlerTheWindowSaysWhatCouldNotBeOpened) {
  // Replaced before the announcement, since the window is handed FDesktop when it is constructed.
  FDesktop.OpenDocument = [](const QString&) { return false; };
  FDesktop.ExploreFolder = [](const QString&) { return false; };
  FChosen = FDir.filePath("kept/report.pdf");
  AnnounceAndAnswer("btnSave");
  FDownload->Write("pdf");
  FDownload->Complete();
  Button("btnOpen")->click();
  EXPECT_EQ(Text("lblMessage"), Language().GetText("DOWNLOADS", "OpenFailed"));
  // The message names the folder in the platform's own notation, so the expected path is converted
  // in the same way.
  Button("btnOpenFolder")->click();
  EXPECT_TRUE(Text("lblMessage").contains(QDir::toNativeSeparators(FDir.filePath("kept")))) << qPrintable(Text("lblMessage"));
}

TEST_F(DownloadWindowTest, OpenDownloadsToTheUsersOwnFolderAndOpensTheFileWhenDone) {
  // FChosen stays unset: Open asks for no target and picks the folder itself.
  AnnounceAndAnswer("btnOpen");
  ASSERT_EQ(FWindow->Stage(), TfrmDownload::TStage::Transfer);
  // Found by type without a name, so another check box in the window could be picked instead of
  // this one.
  FWindow->findChild<QCheckBox*>()->setChecked(true);
  FDownload->Write("pdf");
  FDownload->Complete();
  EXPECT_EQ(FOpened, QStringList({QDir(OpenedDownloadsFolder()).filePath("report.pdf")}));
  DeleteLaterObjects();
  EXPECT_FALSE(FWindow) << "closed when done, as asked";
}

TEST_F(DownloadWindowTest, BackingOutCancellingAndClosing) {
  // The Save dialog backed out of: the question stays.
  AnnounceAndAnswer("btnSave");
  // FChosen is still unset, so the click on Save counted as backing out and Cancel is still
  // offered.
  EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Question);
  EXPECT_EQ(VisibleButtons(), QStringList({"btnOpen", "btnSave", "btnCancel"}));
  CloseWindow();
  EXPECT_FALSE(FWindow);
  EXPECT_FALSE(FDownload) << "a request left unanswered is refused";

  AnnounceAndAnswer("btnCancel");
  DeleteLaterObjects();
  EXPECT_FALSE(FWindow);
  EXPECT_FALSE(FDownload);

  // Closing the window while the data flows cancels the transfer.
  FChosen = FDir.filePath("big.iso");
  AnnounceAndAnswer("btnSave", "big.iso");
  // Four of 100 bytes leave the transfer running, so closing now has to abort it.
  FDownload->Write("some", 100);
  const QPointer<TScriptedDownload> running = FDownload;
  CloseWindow();
  EXPECT_FALSE(running);
  EXPECT_TRUE(QDir(FDir.path()).isEmpty());
  EXPECT_TRUE(QDir(HoldingDownloadsFolder()).isEmpty()) << "no partial file is left";
}

// The engine is never kept waiting for the user: the data arrives while the
// question is open, and the answer, given later, decides where it goes.
TEST_F(DownloadWindowTest, TheQuestionIsAnsweredAfterTheAnnouncementWhatArrivedMeanwhileIsKept) {
  Announce();
  // Nobody has accepted the download when Announce returns; the data written next arrives while it
  // is still a request.
  EXPECT_EQ(FDownload->State(), TDownloadState::Requested);
  // Half of the data comes before the answer. The label then gives the total alone, "2 KB", not
  // the "1 KB of 4 KB" form of a transfer.
  FDownload->Write(QByteArray(1024, 'a'), 2048);
  EXPECT_EQ(Text("lblSize"), "2 KB") << "the size shows as soon as it is known";

  Button("btnSave")->click();
  EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Question) << "a backed-out Save dialog leaves the question";
  FChosen = FDir.filePath("report.pdf");
  Button("btnSave")->click();
  EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Transfer);
  FDownload->Write(QByteArray(1024, 'b'), 2048);
  FDownload->Complete();
  EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Done);
  QFile saved(FChosen);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The two halves use different letters, so a lost, repeated or swapped half would show.
  EXPECT_EQ(saved.readAll(), QByteArray(1024, 'a') + QByteArray(1024, 'b'));
  EXPECT_FALSE(QFile::exists(Held("report.pdf.part")));
}

TEST_F(DownloadWindowTest, AFailureIsShownWithItsReason) {
  FChosen = FDir.filePath("report.pdf");
  AnnounceAndAnswer("btnSave");
  FDownload->Write("so");
  // The text given with the failure has to reach the label unchanged; from this stage the window
  // can just be closed.
  FDownload->Fail("Server went away");
  EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Failed);
  EXPECT_EQ(Text("lblMessage"), "Server went away");
  EXPECT_EQ(VisibleButtons(), QStringList({"btnClose"}));
}
TEST_F(DownloadWindowTest, AFolderThatCannotBeMadeKeepsTheQuestionOpen) {
  // Files where the folders of Open and of the chosen Save target would go.
  QDir().mkpath(CacheFolder());
  QFile(CacheFolder() + "/Opened").open(QIODevice::WriteOnly);
  QFile(FDir.filePath("taken")).open(QIODevice::WriteOnly);
  Announce();
  struct TAnswer {
    TfrmDownload::TStage Stage;
    QString Message;
  };
  QList<TAnswer> answers;
  // Keeps the stage and the message after each click, since the next answer changes both.
  const auto answer = [&](const char* button) {
    Button(button)->click();
    answers.append({FWindow->Stage(), Text("lblMessage")});
  };
  answer("btnOpen");
  // "taken" is a plain file, so no folder of that name can be made for the target.
  FChosen = FDir.filePath("taken/report.pdf");
  answer("btnSave");
  EXPECT_EQ(VisibleButtons(), QStringList({"btnOpen", "btnSave", "btnCancel"}));
  // The third answer goes to the same download, which shows that two failed answers did not use it
  // up.
  FChosen = FDir.filePath("report.pdf");
  answer("btnSave");

  ASSERT_EQ(answers.size(), 3);
  for (int i : {0, 1}) {
    EXPECT_EQ(answers[i].Stage, TfrmDownload::TStage::Question) << i;
    EXPECT_TRUE(answers[i].Message.contains("cannot be made")) << answers[i].Message.toStdString();
  }
  EXPECT_EQ(answers[2].Stage, TfrmDownload::TStage::Transfer);
  EXPECT_EQ(answers[2].Message, "") << "the earlier failure is no longer shown";
  ASSERT_TRUE(FDownload);
  FDownload->Complete();
  EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Done);
  EXPECT_TRUE(FOpened.isEmpty()) << "the Open that failed does not open the saved file";
}

TEST_F(DownloadWindowTest, ADownloadStartedWhileAnotherProgramHasTheFocusBelongsToTheMainWindow) {
  QMainWindow mainWindow;
  // The main window is not shown, so no window of the program is active and the owner cannot come
  // from the focus.
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  // From here the program's own handler makes the window instead of Announce() of the fixture.
  InstallDownloadWindows();
  EngineDownloads().Announce(new TScriptedDownload("report.pdf"));
  QWidget* owner = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<TfrmDownload*>(widget)) {
      // Read before close(), since the window may be deleted afterwards. If no download window is
      // found, owner stays null and the last check fails.
      owner = window->parentWidget();
      EXPECT_TRUE(window->isVisible()) << "the question is shown, and the announcement has returned";
      window->close();
    }
  DeleteLaterObjects();
  EXPECT_EQ(owner, &mainWindow);
}
}  // namespace
