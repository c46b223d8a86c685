// The Qt WebEngine control against pages served on 127.0.0.1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTcpServer>
#include <memory>

#include "core/error_boundary.h"
#include "util/errors.h"

#include "browsing/engine/fake/event_recorder.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {
const QStringList kNavigationEvents{"BeforeNavigate2", "NavigateComplete2", "DocumentComplete"};

class QtWebBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtWebEngine();
    FServer.AddPage("/a.htm", "<html><head><title>Page A</title></head><body><a href='/b.htm'>Next page</a>"
                              "<input id=field><div id=edit contenteditable>x</div></body></html>");
    FServer.AddPage("/b.htm", "<html><head><title>Page B</title></head><body>b</body></html>");
    FServer.AddRedirect("/moved", FServer.Url("/b.htm"));
    FServer.AddPage("/frames.htm", "<html><head><title>Frames</title></head><body>"
                                   "<iframe name=left src='/b.htm'></iframe></body></html>");
    FServer.AddPage("/popup.htm", "<html><head><title>Opener</title></head><body>"
                                  "<a id=link href='/b.htm' target=_blank>new</a></body></html>");
    FServer.AddPage("/retitle.htm", "<html><head><title>First</title></head><body>"
                                    "<script>setTimeout(function(){document.title='Second';},50)</script></body></html>");
    FControl = std::make_unique<TQtWebBrowser>();
    FControl->resize(640, 480);
    FControl->show();
    FEvents = std::make_unique<TEventRecorder>(*FControl);
  }

  // Navigates and waits for the top frame's DocumentComplete.
  void Load(TWebBrowser& control, const QString& url) {
    int completes = 0;
    auto connection = QObject::connect(&control, &TWebBrowser::DocumentComplete, [&](TFrameId frame, const QString&) {
      if (frame == control.Application()) ++completes;
    });
    control.Navigate(url);
    ASSERT_TRUE(WaitFor([&] { return completes > 0; })) << url.toStdString();
    QObject::disconnect(connection);
  }

  THttpTestServer FServer;
  std::unique_ptr<TQtWebBrowser> FControl;
  std::unique_ptr<TEventRecorder> FEvents;
};

TEST_F(QtWebBrowserTest, TopFrameEventsStateAndHistory) {
  EXPECT_EQ(FControl->Document(), nullptr);
  Load(*FControl, FServer.Url("/a.htm"));
  const QString a = FServer.Url("/a.htm");
  EXPECT_EQ(FEvents->Lines(kNavigationEvents),
            QStringList({"BeforeNavigate2 top " + a, "NavigateComplete2 top " + a, "DocumentComplete top " + a}));
  EXPECT_TRUE(FEvents->Lines().contains("TitleChange Page A"));
  EXPECT_TRUE(FEvents->Lines().contains("ProgressChange 100/100"));
  EXPECT_LT(FEvents->Lines().indexOf("DownloadBegin"), FEvents->Lines().indexOf("DownloadComplete"));
  EXPECT_EQ(FControl->LocationURL(), a);
  EXPECT_EQ(FControl->LocationName(), "Page A");
  EXPECT_EQ(FControl->ReadyState(), TReadyState::Complete);
  EXPECT_FALSE(FControl->Busy());
  ASSERT_NE(FControl->Document(), nullptr);
  EXPECT_EQ(FControl->Document()->Links(), QList<TDocumentLink>({{"Next page", FServer.Url("/b.htm")}}));
  EXPECT_EQ(FControl->Document()->FrameCount(), 0);

  // A redirect: the request and its redirect are asked for, the target commits.
  FEvents->Clear();
  Load(*FControl, FServer.Url("/moved"));
  const QString b = FServer.Url("/b.htm");
  EXPECT_EQ(FEvents->Lines(kNavigationEvents),
            QStringList({"BeforeNavigate2 top " + FServer.Url("/moved"), "BeforeNavigate2 top " + b,
                         "NavigateComplete2 top " + b, "DocumentComplete top " + b}));
  EXPECT_TRUE(FEvents->Lines().contains("CommandStateChange Back true"));
  EXPECT_EQ(FControl->Document()->HistoryLength(), 2);

  FEvents->Clear();
  FControl->Document()->GoHistory(-1);
  ASSERT_TRUE(WaitFor([&] { return FEvents->Lines().contains("DocumentComplete top " + a); }));
  EXPECT_EQ(FControl->LocationURL(), a);
  EXPECT_TRUE(FEvents->Lines().contains("CommandStateChange Forward true"));
  EXPECT_TRUE(FEvents->Lines().contains("CommandStateChange Back false"));
  FControl->GoForward();
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationURL() == b && !FControl->Busy(); }));
}

// The engine loads about:blank without asking for the navigation first; the
// control still reports it, and ends ready, like any other page.
TEST_F(QtWebBrowserTest, TheBlankPageIsReportedLikeAnyPage) {
  Load(*FControl, "about:blank");
  EXPECT_EQ(FEvents->Lines(kNavigationEvents), QStringList({"BeforeNavigate2 top about:blank",
                                                            "NavigateComplete2 top about:blank",
                                                            "DocumentComplete top about:blank"}));
  EXPECT_EQ(FControl->ReadyState(), TReadyState::Complete);
}

// A navigation whose answer is a file to download keeps the page that was
// shown: nothing commits, and the load still ends for the page's listeners.
TEST_F(QtWebBrowserTest, ANavigationThatBecomesADownloadLeavesThePageAsItWas) {
  FServer.AddAttachment("/file.bin", "file.bin", QByteArray(1000, 'x'));
  Load(*FControl, FServer.Url("/a.htm"));
  FEvents->Clear();
  Load(*FControl, FServer.Url("/file.bin"));
  const QString a = FServer.Url("/a.htm");
  EXPECT_EQ(FEvents->Lines(kNavigationEvents),
            QStringList({"BeforeNavigate2 top " + FServer.Url("/file.bin"), "DocumentComplete top " + a}));
  EXPECT_EQ(FControl->LocationURL(), a);
  EXPECT_EQ(FControl->ReadyState(), TReadyState::Complete);
}

// A stop before the new page's document arrived keeps the page shown: it
// does not become the stopped address.
TEST_F(QtWebBrowserTest, AStopBeforeTheNewPageCommitsKeepsThePageShown) {
  QTcpServer silent;  // takes the request and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const QString waiting = QString("http://127.0.0.1:%1/never.htm").arg(silent.serverPort());
  const QString a = FServer.Url("/a.htm");
  Load(*FControl, a);
  FEvents->Clear();
  FControl->Navigate(waiting);
  ASSERT_TRUE(WaitFor([&] { return FControl->Busy() && silent.hasPendingConnections(); }));
  FControl->Stop();
  ASSERT_TRUE(WaitFor([&] { return !FControl->Busy(); }));
  EXPECT_EQ(FEvents->Lines(kNavigationEvents),
            QStringList({"BeforeNavigate2 top " + waiting, "DocumentComplete top " + a}));
  EXPECT_EQ(FControl->LocationURL(), a);
  EXPECT_EQ(FControl->ReadyState(), TReadyState::Complete);
  EXPECT_EQ(FControl->Document()->HistoryLength(), 1);
}

// Our code that fails inside what the engine calls is reported; the engine
// and the program go on.
TEST_F(QtWebBrowserTest, AFailingHandlerIsReportedAndThePageGoesOn) {
  QStringList reported;
  SetErrorReporter([&](const QString& message) { reported << message; });
  QObject::connect(FControl.get(), &TWebBrowser::TitleChange, [](const QString& title) {
    throw EVarkelionError("The title " + title + " cannot be read.");
  });
  Load(*FControl, FServer.Url("/a.htm"));
  ASSERT_TRUE(WaitFor([&] { return reported.contains("The title Page A cannot be read."); }));
  FControl->RunScript("1 + 1", [](const QVariant&) { throw EVarkelionError("No result."); });
  ASSERT_TRUE(WaitFor([&] { return reported.contains("No result."); }));
  Load(*FControl, FServer.Url("/b.htm"));
  EXPECT_EQ(FControl->LocationName(), "Page B");
  SetErrorReporter({});
}

TEST_F(QtWebBrowserTest, SubFramesCancelAndTitleChanges) {
  Load(*FControl, FServer.Url("/frames.htm"));
  const QString frames = FServer.Url("/frames.htm");
  const QString b = FServer.Url("/b.htm");
  EXPECT_EQ(FEvents->Lines(kNavigationEvents),
            QStringList({"BeforeNavigate2 top " + frames, "NavigateComplete2 top " + frames,
                         "BeforeNavigate2 frame1 " + b, "NavigateComplete2 frame1 " + b,
                         "DocumentComplete frame1 " + b, "DocumentComplete top " + frames}));
  EXPECT_EQ(FControl->Document()->FrameCount(), 1);

  // A refused navigation keeps the page.
  FEvents->Clear();
  FEvents->CancelNavigationTo(FServer.Url("/a.htm"));
  FControl->Navigate(FServer.Url("/a.htm"));
  ASSERT_TRUE(WaitFor([&] { return FEvents->Lines().contains("BeforeNavigate2 top " + FServer.Url("/a.htm")); }));
  FControl->Navigate(FServer.Url("/retitle.htm"));
  ASSERT_TRUE(WaitFor([&] { return FEvents->Lines().contains("TitleChange Second"); }));
  EXPECT_EQ(FControl->LocationURL(), FServer.Url("/retitle.htm"));
  EXPECT_FALSE(FEvents->Lines().contains("NavigateComplete2 top " + FServer.Url("/a.htm")));
  EXPECT_FALSE(FServer.Requests().contains("/a.htm"));
  EXPECT_TRUE(FEvents->Lines().contains("TitleChange First"));
  EXPECT_EQ(FControl->LocationName(), "Second");
}

// A refused navigation, typed or clicked, is asked for once and starts no
// load: a host that opens the address elsewhere opens it once, and the
// page shown reports no progress.
TEST_F(QtWebBrowserTest, ARefusedNavigationIsAskedOnceAndStartsNoLoad) {
  Load(*FControl, FServer.Url("/a.htm"));
  const QString b = FServer.Url("/b.htm");
  FEvents->CancelNavigationTo(b);
  const auto refuse = [&](const std::function<void()>& navigate) {
    FEvents->Clear();
    navigate();
    ASSERT_TRUE(WaitFor([&] { return FEvents->Lines().contains("BeforeNavigate2 top " + b); }));
    // Time for whatever else the refusal would cause to arrive.
    WaitFor([] { return false; }, 500);
    EXPECT_EQ(FEvents->Lines({"BeforeNavigate2", "ProgressChange", "DownloadBegin", "NavigateError"}),
              QStringList("BeforeNavigate2 top " + b));
    EXPECT_FALSE(FControl->Busy());
  };
  refuse([&] { FControl->Navigate(b); });
  refuse([&] { FControl->RunScript("document.links[0].click()"); });
  EXPECT_EQ(FControl->LocationURL(), FServer.Url("/a.htm"));
  EXPECT_FALSE(FServer.Requests().contains("/b.htm"));
}

TEST_F(QtWebBrowserTest, NewWindowIsShownByTheControlHandedBack) {
  std::unique_ptr<TQtWebBrowser> shown;
  std::unique_ptr<TEventRecorder> shownEvents;
  bool refuse = true;
  FEvents->SetNewWindowMaker([&]() -> TWebBrowser* {
    if (refuse) return nullptr;
    shown = std::make_unique<TQtWebBrowser>();
    shownEvents = std::make_unique<TEventRecorder>(*shown);
    return shown.get();
  });
  Load(*FControl, FServer.Url("/popup.htm"));
  const QString click = "document.getElementById('link').click()";
  FControl->RunScript(click);
  ASSERT_TRUE(WaitFor([&] { return FEvents->Lines().contains("NewWindow2"); }));
  EXPECT_EQ(shown, nullptr);

  refuse = false;
  FControl->RunScript("window.open('/b.htm')");
  ASSERT_TRUE(WaitFor([&] { return shown != nullptr; }));
  ASSERT_TRUE(WaitFor([&] { return shown->LocationURL() == FServer.Url("/b.htm") && !shown->Busy() &&
                                   shown->ReadyState() == TReadyState::Complete; }));
  EXPECT_EQ(shown->LocationName(), "Page B");
  EXPECT_EQ(shownEvents->Lines(kNavigationEvents).first(), "BeforeNavigate2 top " + FServer.Url("/b.htm"));
  EXPECT_EQ(FControl->LocationURL(), FServer.Url("/popup.htm"));
}

TEST_F(QtWebBrowserTest, FocusTextSizeAndErrors) {
  Load(*FControl, FServer.Url("/a.htm"));
  TWebDocument* document = FControl->Document();
  FControl->setFocus();
  FControl->RunScript("document.getElementById('field').focus()");
  ASSERT_TRUE(WaitFor([&] { return document->FocusedTag() == "INPUT"; }));
  EXPECT_FALSE(document->FocusedEditable());
  FControl->RunScript("document.getElementById('edit').focus()");
  ASSERT_TRUE(WaitFor([&] { return document->FocusedTag() == "DIV"; }));
  EXPECT_TRUE(document->FocusedEditable());
  // A page that writes look-alike reports to its console is not heard.
  FControl->RunScript("console.log('\\u0001vk: {\"k\":\"focus\",\"top\":true,\"tag\":\"TEXTAREA\"}')");
  FControl->RunScript("document.getElementById('field').focus()");
  ASSERT_TRUE(WaitFor([&] { return document->FocusedTag() == "INPUT"; }));

  for (const auto& [written, read] : {std::pair{4, 4}, {0, 0}, {9, 4}, {-3, 0}, {2, 2}}) {
    FControl->SetTextSize(written);
    EXPECT_EQ(FControl->TextSize(), read) << written;
  }

  FServer.AddPage("/gone.htm", "<html><body>gone</body></html>", 404);
  FEvents->Clear();
  Load(*FControl, FServer.Url("/gone.htm"));
  EXPECT_EQ(FEvents->Lines({"NavigateError"}), QStringList("NavigateError top " + FServer.Url("/gone.htm") + " 404"));
  EXPECT_EQ(FEvents->Lines({"SetSecureLockIcon"}), QStringList());
}
}  // namespace
