// Freezing and discarding a hidden page on the Qt WebEngine control.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "browsing/engine/download.h"
#include "browsing/engine/fake/event_recorder.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "support/http_test_server.h"
#include "support/leave_questions.h"
#include "support/page_lifecycle_print.h"
#include "support/script_result.h"
#include "support/wait_for.h"

namespace {
// The page notes the freeze and resume events of its document.
const QByteArray kPage =
    "<html><head><title>Kept</title></head><body>"
    "<script>window.froze=false;window.resumed=false;"
    "document.addEventListener('freeze',function(){window.froze=true;});"
    "document.addEventListener('resume',function(){window.resumed=true;});</script></body></html>";

class PageLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtWebEngine();
    FServer.AddPage("/page.htm", kPage);
    FControl = std::make_unique<TQtWebBrowser>();
    FControl->resize(640, 480);
    FControl->show();
    FEvents = std::make_unique<TEventRecorder>(*FControl);
    FControl->Navigate(Page());
    ASSERT_TRUE(WaitFor([&] { return Completed(); }));
    FEvents->Clear();
  }

  QString Page() const { return FServer.Url("/page.htm"); }
  bool Completed() const { return FEvents->Lines().contains("DocumentComplete top " + Page()); }
  int PageRequests() const { return FServer.Requests().count("/page.htm"); }

  THttpTestServer FServer;
  std::unique_ptr<TQtWebBrowser> FControl;
  std::unique_ptr<TEventRecorder> FEvents;
};

// The engine lets a page go one step at a time: a hidden page may be frozen,
// and only a frozen one is safe to discard.
TEST_F(PageLifecycleTest, AHiddenPageFreezesAndRunsAgainWhenShown) {
  EXPECT_EQ(FControl->Activity().LowestSafe, TPageLifecycle::Active);
  FControl->SetLifecycle(TPageLifecycle::Frozen);
  EXPECT_EQ(FControl->Lifecycle(), TPageLifecycle::Active) << "a shown page is never frozen";

  FControl->hide();
  EXPECT_EQ(FControl->Activity().LowestSafe, TPageLifecycle::Frozen);
  FControl->SetLifecycle(TPageLifecycle::Frozen);
  EXPECT_EQ(FControl->Lifecycle(), TPageLifecycle::Frozen);
  EXPECT_TRUE(WaitFor([&] { return FControl->Activity().LowestSafe == TPageLifecycle::Discarded; }));

  FControl->show();
  EXPECT_EQ(FControl->Lifecycle(), TPageLifecycle::Active);
  EXPECT_EQ(ScriptResult(*FControl, "window.froze && window.resumed"), QVariant(true));
  EXPECT_EQ(PageRequests(), 1);
  EXPECT_EQ(FEvents->Lines(), QStringList());
}

TEST_F(PageLifecycleTest, ADiscardedPageKeepsItsAddressAndHistoryAndLoadsAgainWhenShown) {
  FServer.AddPage("/first.htm", "<html><head><title>First</title></head><body>1</body></html>");
  FControl->Navigate(FServer.Url("/first.htm"));
  ASSERT_TRUE(WaitFor([&] { return FEvents->Lines().contains("DocumentComplete top " + FServer.Url("/first.htm")); }));
  FControl->Navigate(Page());
  ASSERT_TRUE(WaitFor([&] { return Completed(); }));
  FEvents->Clear();

  FControl->hide();
  FControl->SetLifecycle(TPageLifecycle::Frozen);
  FControl->SetLifecycle(TPageLifecycle::Discarded);
  EXPECT_EQ(FControl->Lifecycle(), TPageLifecycle::Discarded);
  EXPECT_EQ(FControl->LocationURL(), Page());
  EXPECT_EQ(FControl->LocationName(), "Kept");
  FControl->SetLifecycle(TPageLifecycle::Frozen);
  EXPECT_EQ(FControl->Lifecycle(), TPageLifecycle::Discarded) << "only showing brings a discarded page back";
  EXPECT_EQ(PageRequests(), 2);

  FControl->show();
  EXPECT_EQ(FControl->Lifecycle(), TPageLifecycle::Active);
  ASSERT_TRUE(WaitFor([&] { return Completed(); }));
  EXPECT_EQ(FEvents->Lines({"BeforeNavigate2", "NavigateComplete2", "DocumentComplete"}),
            QStringList({"BeforeNavigate2 top " + Page(), "NavigateComplete2 top " + Page(),
                         "DocumentComplete top " + Page()}));
  EXPECT_EQ(PageRequests(), 3);
  EXPECT_EQ(ScriptResult(*FControl, "document.wasDiscarded"), QVariant(true));
  EXPECT_EQ(FControl->LocationName(), "Kept");
  EXPECT_EQ(FControl->Document()->HistoryLength(), 3);
  FControl->GoBack();
  EXPECT_TRUE(WaitFor([&] { return FControl->LocationURL() == FServer.Url("/first.htm") && !FControl->Busy(); }));
}
// A download the page started and a dialog it shows are what only the
// engine can tell the lifecycle rules.
TEST_F(PageLifecycleTest, ARunningDownloadAndAnOpenDialogAreReportedAsThePageDoesThem) {
  QTemporaryDir folder;
  FServer.AddAttachment("/file.bin", "file.bin", QByteArray(100000, 'x'), 1000);
  QObject receiver;
  QPointer<TDownload> download;
  QObject::connect(&EngineDownloads(), &TEngineDownloads::DownloadRequested, &receiver, [&](TDownload* d) {
    download = d;
    d->Accept(folder.filePath("file.bin"));
  });
  EXPECT_FALSE(FControl->Activity().Downloading);
  FControl->Navigate(FServer.Url("/file.bin"));
  EXPECT_TRUE(WaitFor([&] { return FControl->Activity().Downloading; }));
  FServer.ReleaseHeld();
  EXPECT_TRUE(WaitFor([&] { return download && download->IsFinished(); }));
  EXPECT_FALSE(FControl->Activity().Downloading);
  delete download;

  class TWatchingDialogs : public TLeaveQuestions {
   public:
    explicit TWatchingDialogs(TWebBrowser& control) : FControl(control) {}
    QList<bool> OpenWhileShown;
    TPageDialogResult Alert(const TPageDialogContext&, const QString&) override {
      OpenWhileShown << FControl.Activity().DialogOpen;
      return {};
    }

   private:
    TWebBrowser& FControl;
  };
  auto dialogs = std::make_unique<TWatchingDialogs>(*FControl);
  TWatchingDialogs* watching = dialogs.get();
  SetPageDialogs(std::move(dialogs));
  ScriptResult(*FControl, "alert('x'); 1");
  EXPECT_EQ(watching->OpenWhileShown, QList<bool>({true}));
  EXPECT_FALSE(FControl->Activity().DialogOpen);
  SetPageDialogs(nullptr);
}
}  // namespace
