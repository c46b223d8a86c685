// The document commands of the real engine that open windows of their own:
// Save As and Print Preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/print_preview.h"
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
    // Loads until the test releases the script. Not an image: the engine
    // drops one whose first bytes are no picture, and the load ends with it.
    FServer.AddPage("/slow.htm", "<html><head><title>Slow</title></head><body>"
                                 "<p>Text first</p><script async src='/held.js'></script></body></html>");
    FServer.AddAttachment("/held.js", "held.js", QByteArray(20000, ' '), 100);
    // Twenty pictures of noise: a document that takes a while to draw, read
    // picture by picture as it is drawn.
    FServer.AddPage("/noise.htm", "<html><head><title>Noise</title></head><body><script>"
                                  "for (let n = 0; n < 20; ++n) {"
                                  "  const c = document.body.appendChild(document.createElement('canvas'));"
                                  "  c.width = c.height = 170;"
                                  "  const g = c.getContext('2d'), p = g.createImageData(c.width, c.height);"
                                  "  for (let i = 0; i < p.data.length; ++i) p.data[i] = Math.random() * 256;"
                                  "  g.putImageData(p, 0, 0);"
                                  "}</script></body></html>");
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

  // Print Preview, as the File menu runs it: the control's preview window.
  TPrintPreview* OpenPreview() {
    FControl->ExecCommand(TDocumentCommand::PrintPreview);
    return FControl->findChild<TPrintPreview*>();
  }
  static void Close(TPrintPreview* preview) {
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
// The preview never waits for the engine: it opens at once, shows the pages
// when they arrive, and may be opened and closed any number of times, also
// while the page loads or before the pages have come.
TEST_F(PageCommandsTest, ThePreviewShowsThePagesHoweverOftenItIsOpenedAndClosed) {
  Load("/report.htm", "Q1/Q2 report");
  for (int round = 0; round < 3; ++round) {
    TPrintPreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    ASSERT_TRUE(WaitFor([&] { return preview->PageCount() > 0; })) << "round " << round;
    Close(preview);
  }

  FControl->Navigate(FServer.Url("/slow.htm"));
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == "Slow"; }));
  ASSERT_TRUE(FControl->Busy());
  // Closed before their pages come: the engine's answers find no window.
  for (int round = 0; round < 3; ++round) Close(OpenPreview());
  TPrintPreview* preview = OpenPreview();
  EXPECT_EQ(OpenPreview(), preview) << "asked again, the open preview shows the page anew";
  EXPECT_EQ(FControl->findChildren<TPrintPreview*>().size(), 1);
  EXPECT_TRUE(WaitFor([&] { return preview->PageCount() > 0; }));
  EXPECT_TRUE(FControl->Busy()) << "the pages came while the page loads";
  FServer.ReleaseHeld();
  FControl.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// The view draws the pages in a thread of its own; a preview closed while it
// draws must not take the document away from under that thread.
TEST_F(PageCommandsTest, ThePreviewClosesWhileItDrawsThePages) {
  Load("/noise.htm", "Noise");
  for (int round = 0; round < 3; ++round) {
    TPrintPreview* preview = OpenPreview();
    ASSERT_TRUE(WaitFor([&] { return preview->PageCount() > 0; })) << "round " << round;
    // Drawn at once: the view's thread is at work on the pages as the window closes.
    preview->findChild<QPdfView*>()->viewport()->repaint();
    Close(preview);
  }
}

TEST_F(PageCommandsTest, PrintFromThePreviewPrintsTheDocumentItShows) {
  Load("/report.htm", "Q1/Q2 report");
  TPrintPreview* preview = OpenPreview();
  ASSERT_TRUE(WaitFor([&] { return preview->PageCount() > 0; }));

  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("printed.pdf"));
  ASSERT_TRUE(preview->PrintTo(printer));
  QPdfDocument printed;
  ASSERT_EQ(printed.load(dir.filePath("printed.pdf")), QPdfDocument::Error::None);
  EXPECT_EQ(printed.pageCount(), preview->PageCount());
}
}  // namespace
