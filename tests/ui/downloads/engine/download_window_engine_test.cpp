// The download window over the real engine: the engine's announcement returns
// at once, the question is answered later, and the data that arrived
// meanwhile ends up in the file chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "browsing/downloads/active_downloads.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"
#include "ui/downloads/download_window.h"

namespace {
class DownloadWindowOnTheEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtWebEngine();
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    FDesktop = DefaultDownloadDesktop();
    FDesktop.ChooseSaveTarget = [this](QWidget*, const QString&) { return FTarget; };
    // The connection lasts for the whole test, so it also serves a second request. FReceiver as
    // its context ends it with the fixture; otherwise later tests would call into a destroyed
    // object.
    QObject::connect(&EngineDownloads(), &TEngineDownloads::DownloadRequested, &FReceiver, [this](TDownload* d) {
      FWindow = new TfrmDownload(d, FDesktop, nullptr);
      FWindow->show();
    });
  }
  void TearDown() override {
    delete FWindow;
    InstallLanguage(nullptr);
  }

  // Starts the download and waits for its question.
  void Request(const QString& path) {
    FControl.Navigate(FServer.Url(path));
    // Waits for the guarded pointer to become set, so a window from an earlier request has to be
    // gone first, or the wait would end at once.
    ASSERT_TRUE(WaitFor([&] { return FWindow != nullptr; }));
    EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Question);
  }
  QString Size() const { return FWindow->findChild<QLabel*>("lblSize")->text(); }
  void Click(const char* button) { FWindow->findChild<QPushButton*>(button)->click(); }
  // An absent file gives "<missing>", so it cannot be confused with an empty one.
  QByteArray Saved() const {
    QFile saved(FTarget);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray("<missing>");
  }
  // Hidden files are listed too, so a leftover with a leading dot would not go unnoticed.
  static QStringList Held() { return QDir(HoldingDownloadsFolder()).entryList(QDir::Files | QDir::Hidden); }

  THttpTestServer FServer;
  QTemporaryDir FDir;
  // Uses FDir, which therefore has to be declared above it.
  QString FTarget = FDir.filePath("video.mp4");
  TDownloadDesktop FDesktop;
  QObject FReceiver;
  QPointer<TfrmDownload> FWindow;
  TQtWebBrowser FControl;
};

TEST_F(DownloadWindowOnTheEngine, TheQuestionShowsTheSizeAndTheAnswerComesLater) {
  const QByteArray body(300000, 'v');
  // The server sends the first 100000 bytes and keeps the rest until ReleaseHeld(), so the
  // question is answered in the middle of the data.
  FServer.AddAttachment("/get", "video.mp4", body, 100000);
  Request("/get");
  EXPECT_EQ(ActiveDownloadCount(), 1);
  // 300000 / 1024 is about 293. The bytes that have arrived would give 98 KB instead.
  EXPECT_TRUE(WaitFor([&] { return Size() == "293 KB"; })) << "the size the server sent, not " << Size().toStdString();

  Click("btnSave");
  EXPECT_EQ(FWindow->Stage(), TfrmDownload::TStage::Transfer);
  FServer.ReleaseHeld();
  ASSERT_TRUE(WaitFor([&] { return FWindow->Stage() == TfrmDownload::TStage::Done; }));
  EXPECT_EQ(ActiveDownloadCount(), 0);
  EXPECT_EQ(Saved(), body);
  // One file in the target folder means that no partial copy was left beside it.
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({"video.mp4"}));
  EXPECT_EQ(Held(), QStringList()) << "nothing is left in the holding folder";
}

TEST_F(DownloadWindowOnTheEngine, DataCompleteBeforeTheAnswerIsSavedAtOnceAndARefusalLeavesNothing) {
  const QByteArray body(5000, 's');
  FServer.AddAttachment("/small", "notes.txt", body);
  FTarget = FDir.filePath("notes.txt");
  Request("/small");
  // Waits until all 5000 bytes are in the held file while the question is still open. The count is
  // checked first, because Held()[0] needs an entry.
  ASSERT_TRUE(WaitFor([&] {
    return Held().size() == 1 && QFileInfo(QDir(HoldingDownloadsFolder()).filePath(Held()[0])).size() == body.size();
  }));
  // The engine's report that the data is complete comes after the last write.
  WaitFor([] { return false; }, 300);
  Click("btnSave");
  ASSERT_TRUE(WaitFor([&] { return FWindow->Stage() == TfrmDownload::TStage::Done; }));
  EXPECT_EQ(Saved(), body);
  EXPECT_EQ(Held(), QStringList());
  // The old window has to be really deleted before the next Request(), which waits for FWindow to
  // be set.
  FWindow->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Just 1000 of 400000 bytes are sent, so the download cannot finish before Cancel.
  FServer.AddAttachment("/big", "big.iso", QByteArray(400000, 'b'), 1000);
  Request("/big");
  ASSERT_TRUE(WaitFor([&] { return !Held().isEmpty(); }));
  Click("btnCancel");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(FWindow);
  // The window is gone at once, but the engine may remove its file later, so this is waited for.
  EXPECT_TRUE(WaitFor([&] { return Held().isEmpty(); })) << Held().join(", ").toStdString();
  EXPECT_EQ(ActiveDownloadCount(), 0);
}
}  // namespace
