// The download window over the real engine: the question is asked while the
// engine waits for its answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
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
TEST(DownloadWindowOnTheEngine, TheQuestionWaitsForTheUserThenTheFileIsSaved) {
  InstallQtWebEngine();
  InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  THttpTestServer server;
  const QByteArray body(300000, 'v');
  server.AddAttachment("/get", "video.mp4", body);
  QTemporaryDir dir;
  const QString target = dir.filePath("video.mp4");

  QPointer<TfrmDownload> window;
  int activeWhileAsking = -1;
  TDownloadDesktop desktop = DefaultDownloadDesktop();
  desktop.ChooseSaveTarget = [&](QWidget*, const QString&) { return target; };
  QObject::connect(&EngineDownloads(), &TEngineDownloads::DownloadRequested, [&](TDownload* download) {
    window = new TfrmDownload(download, desktop, nullptr);
    QTimer::singleShot(200, window, [&] {
      activeWhileAsking = ActiveDownloadCount();
      window->findChild<QPushButton*>("btnSave")->click();
    });
    window->Ask();
  });

  TQtWebBrowser control;
  control.Navigate(server.Url("/get"));
  ASSERT_TRUE(WaitFor([&] { return window && window->Stage() == TfrmDownload::TStage::Done; }));
  EXPECT_EQ(activeWhileAsking, 1);
  EXPECT_EQ(window->findChild<QLabel*>("lblSize")->text(), "293 KB");
  EXPECT_EQ(ActiveDownloadCount(), 0);
  QFile saved(target);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), body);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"video.mp4"}));
  window->close();
  InstallLanguage(nullptr);
}
}  // namespace
