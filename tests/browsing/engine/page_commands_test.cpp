// The document commands of the real engine that open windows of their own:
// Save As and Print Preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <memory>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/used_folders.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {
class PageCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    InstallQtWebEngine();
    FServer.AddPage("/report.htm", "<html><head><title>Q1/Q2 report</title></head><body>"
                                   "<h1>Figures</h1><p>Some text to print.</p></body></html>");
    FControl = std::make_unique<TQtWebBrowser>();
    FControl->resize(640, 480);
    FControl->show();
  }
  void TearDown() override {
    FControl.reset();
    InstallLanguage(nullptr);
  }

  void Load(const QString& path, const QString& title) {
    FControl->Navigate(FServer.Url(path));
    ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == title && !FControl->Busy(); }));
  }

  THttpTestServer FServer;
  std::unique_ptr<TQtWebBrowser> FControl;
};

// The Save dialog the command opens: the path it proposes; it saves to
// choose, or is backed out of when choose is empty.
QString AnswerSaveDialog(TQtWebBrowser& control, const QString& choose) {
  QString proposed;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    proposed = QDir(dialog->directory()).filePath(dialog->selectedFiles().value(0).section('/', -1));
    if (choose.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(choose);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  control.ExecCommand(TDocumentCommand::SaveAs);
  return proposed;
}

TEST_F(PageCommandsTest, SaveAsProposesTheTitleInTheDownloadFolderThenTheFolderLastUsed) {
  Load("/report.htm", "Q1/Q2 report");
  EXPECT_EQ(AnswerSaveDialog(*FControl, QString()), QDir(DownloadFolder()).filePath("Q1-Q2 report.html"));

  const QString kept = LocalAppDataBase() + "/kept";
  QDir().mkpath(kept);
  AnswerSaveDialog(*FControl, kept + "/mine.html");
  EXPECT_TRUE(WaitFor([&] { return QFile::exists(kept + "/mine.html"); })) << "the page is saved";
  EXPECT_EQ(AnswerSaveDialog(*FControl, QString()), kept + "/Q1-Q2 report.html");
}
}  // namespace
