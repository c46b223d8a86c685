// Downloads on the real engine: a file served as an attachment, completed,
// cancelled, and carried on after the page that started it is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "browsing/engine/download.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {
QByteArray Body(int size) {
  QByteArray body(size, '\0');
  for (int i = 0; i < size; ++i) body[i] = char('a' + i % 26);
  return body;
}

class DownloadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtWebEngine();
    FControl = std::make_unique<TQtWebBrowser>();
    QObject::connect(&EngineDownloads(), &TEngineDownloads::DownloadRequested, &FReceiver, [this](TDownload* d) {
      FDownload = d;
      FAnnouncedName = d->FileName();
      if (!FTarget.isEmpty()) d->Accept(FTarget);
    });
  }
  void TearDown() override { delete FDownload; }

  // Starts a download by opening its address in the control; answers whether
  // the engine asked for it.
  bool Request(const QString& path, const QString& target) {
    FTarget = target;
    FControl->Navigate(FServer.Url(path));
    return WaitFor([&] { return !FAnnouncedName.isEmpty(); });
  }
  QStringList Files() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden); }
  QByteArray Saved(const QString& name) const {
    QFile file(FDir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  THttpTestServer FServer;
  QTemporaryDir FDir;
  std::unique_ptr<TQtWebBrowser> FControl;
  QObject FReceiver;
  QString FTarget;
  QPointer<TDownload> FDownload;
  QString FAnnouncedName;
};

TEST_F(DownloadsTest, AnAcceptedAttachmentIsSavedUnderItsFinalName) {
  const QByteArray body = Body(200000);
  FServer.AddAttachment("/files/report", "report.pdf", body);
  ASSERT_TRUE(Request("/files/report", FDir.filePath("report.pdf")));
  EXPECT_EQ(FDownload->FileName(), "report.pdf");
  EXPECT_EQ(FDownload->SourceUrl(), FServer.Url("/files/report"));
  EXPECT_EQ(FDownload->MimeType(), "application/octet-stream");

  ASSERT_TRUE(WaitFor([&] { return FDownload->IsFinished(); }));
  ASSERT_EQ(FDownload->State(), TDownloadState::Completed) << FDownload->ErrorText().toStdString();
  EXPECT_EQ(FDownload->TargetPath(), FDir.filePath("report.pdf"));
  EXPECT_EQ(FDownload->ReceivedBytes(), body.size());
  EXPECT_EQ(FDownload->TotalBytes(), body.size());
  EXPECT_EQ(Files(), QStringList({"report.pdf"})) << "no partial file is left";
  EXPECT_EQ(Saved("report.pdf"), body);
}

TEST_F(DownloadsTest, AHostileNameFromTheServerStaysABaseNameAndARefusedRequestWritesNothing) {
  FServer.AddAttachment("/files/evil", "../../.bashrc", "echo owned");
  ASSERT_TRUE(Request("/files/evil", QString()));
  EXPECT_FALSE(FAnnouncedName.contains(u'/')) << FAnnouncedName.toStdString();
  EXPECT_FALSE(FAnnouncedName.startsWith(u'.')) << FAnnouncedName.toStdString();
  EXPECT_TRUE(WaitFor([&] { return FDownload == nullptr; })) << "a refused download is deleted";
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(DownloadsTest, ACancelledDownloadLeavesNoFile) {
  FServer.AddAttachment("/files/slow", "big.iso", Body(4000000), 200000);
  ASSERT_TRUE(Request("/files/slow", FDir.filePath("big.iso")));
  ASSERT_TRUE(WaitFor([&] { return FDownload->ReceivedBytes() > 0; }));
  EXPECT_EQ(FDownload->State(), TDownloadState::InProgress);
  ASSERT_TRUE(WaitFor([&] { return !Files().isEmpty(); }));
  for (const QString& name : Files())
    EXPECT_TRUE(name.startsWith("big.iso.part")) << "never under the final name before it is complete: "
                                                  << name.toStdString();

  FDownload->Cancel();
  EXPECT_EQ(FDownload->State(), TDownloadState::Cancelled);
  FServer.ReleaseHeld();
  EXPECT_TRUE(WaitFor([&] { return Files().isEmpty(); })) << Files().join(", ").toStdString();
  // Nothing comes back once the engine has wound down.
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();
}

TEST_F(DownloadsTest, TheDownloadGoesOnWhenItsControlIsDestroyed) {
  const QByteArray body = Body(1000000);
  FServer.AddAttachment("/files/held", "data.bin", body, 100000);
  ASSERT_TRUE(Request("/files/held", FDir.filePath("data.bin")));
  ASSERT_TRUE(WaitFor([&] { return FDownload->ReceivedBytes() > 0; }));
  FControl.reset();
  QApplication::processEvents();
  FServer.ReleaseHeld();
  ASSERT_TRUE(WaitFor([&] { return FDownload->IsFinished(); }));
  EXPECT_EQ(FDownload->State(), TDownloadState::Completed) << FDownload->ErrorText().toStdString();
  EXPECT_EQ(Saved("data.bin"), body);
  EXPECT_EQ(Files(), QStringList({"data.bin"}));
}
}  // namespace
