// The fake control delivers scripted loads with the real engine's order,
// frame identities and synchronous cancel.
#include <gtest/gtest.h>

#include <memory>

#include "browsing/engine/desktop_shortcut.h"
#include "browsing/engine/fake/event_recorder.h"
#include "browsing/engine/fake/fake_web_browser.h"
#include "util/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(" | ").toStdString(); }
QT_END_NAMESPACE

namespace {
class FakeWebBrowserTest : public ::testing::Test {
 protected:
  TFakeWebBrowser FFake;
  std::unique_ptr<TEventRecorder> FEvents = std::make_unique<TEventRecorder>(FFake);
};

TEST_F(FakeWebBrowserTest, AScriptedLoadDeliversTheWholeSequence) {
  FFake.Script("http://a/").Title("A").Frame("left", "http://a/l.htm").Progress({50, 100}).SecureLock(1);
  FFake.Navigate("http://a/");
  EXPECT_EQ(FEvents->Lines(), QStringList({
                                  "BeforeNavigate2 top http://a/",
                                  "DownloadBegin",
                                  "NavigateComplete2 top http://a/",
                                  "TitleChange A",
                                  "BeforeNavigate2 left http://a/l.htm",
                                  "NavigateComplete2 left http://a/l.htm",
                                  "DocumentComplete left http://a/l.htm",
                                  "ProgressChange 50/100",
                                  "ProgressChange 100/100",
                                  "SetSecureLockIcon 1",
                                  "DownloadComplete",
                                  "DocumentComplete top http://a/",
                              }));
  EXPECT_NE(FFake.FrameId("left"), FFake.Application());
  EXPECT_EQ(FFake.Document()->FrameCount(), 1);
  EXPECT_EQ(FFake.ReadyState(), TReadyState::Complete);

  FEvents->Clear();
  FFake.NavigateFrame("left", "http://a/m.htm");
  EXPECT_EQ(FEvents->Lines(), QStringList({"BeforeNavigate2 left http://a/m.htm target=left",
                                           "NavigateComplete2 left http://a/m.htm",
                                           "DocumentComplete left http://a/m.htm"}));
}

TEST_F(FakeWebBrowserTest, CancelKeepsThePageAndStopsTheSequence) {
  FFake.Navigate("http://a/");
  FFake.Script("http://b/").Frame("f", "http://ads/");
  FEvents->CancelNavigationTo("http://ads/");
  FFake.Navigate("http://b/");
  EXPECT_FALSE(FEvents->Lines().contains("NavigateComplete2 f http://ads/"));
  EXPECT_TRUE(FEvents->Lines().contains("DocumentComplete top http://b/"));

  FEvents->Clear();
  FEvents->CancelNavigationTo("http://c/");
  FFake.Navigate("http://c/");
  EXPECT_EQ(FEvents->Lines(), QStringList("BeforeNavigate2 top http://c/"));
  EXPECT_EQ(FFake.LocationURL(), "http://b/");
  EXPECT_EQ(FFake.Document()->HistoryLength(), 2);
}

TEST_F(FakeWebBrowserTest, HistoryBackForwardAndCommandStates) {
  for (const char* url : {"http://a/", "http://b/", "http://c/"}) FFake.Navigate(url);
  FFake.GoBack();
  FFake.Document()->GoHistory(-1);
  EXPECT_EQ(FFake.LocationURL(), "http://a/");
  EXPECT_EQ(FEvents->Lines({"CommandStateChange"}),
            QStringList({"CommandStateChange Back true", "CommandStateChange Forward true",
                         "CommandStateChange Back false"}));
  FFake.Navigate("http://d/");
  EXPECT_EQ(FFake.History(), QStringList({"http://a/", "http://d/"}));
  FFake.Document()->GoHistory(5);
  EXPECT_EQ(FFake.LocationURL(), "http://d/");
}

TEST_F(FakeWebBrowserTest, DeferredLoadsWaitForFinishOrStop) {
  FFake.SetDeferred(true);
  FFake.Navigate("http://a/");
  EXPECT_TRUE(FFake.Busy());
  EXPECT_EQ(FFake.Document(), nullptr);
  EXPECT_EQ(FEvents->Lines(), QStringList({"BeforeNavigate2 top http://a/", "DownloadBegin"}));
  FFake.Finish();
  EXPECT_FALSE(FFake.Busy());

  // A stop before the new document arrived keeps the page shown, as the
  // engine does.
  FEvents->Clear();
  FFake.Navigate("http://b/");
  FFake.Stop();
  EXPECT_EQ(FEvents->Lines({"BeforeNavigate2", "NavigateComplete2", "DocumentComplete"}),
            QStringList({"BeforeNavigate2 top http://b/", "DocumentComplete top http://a/"}));
  EXPECT_EQ(FFake.LocationURL(), "http://a/");
  EXPECT_EQ(FFake.History(), QStringList("http://a/"));
  EXPECT_EQ(FFake.ReadyState(), TReadyState::Complete);
}

TEST_F(FakeWebBrowserTest, NewWindowGoesToTheControlHandedBack) {
  TFakeWebBrowser* made = nullptr;
  SetWebBrowserFactory(FakeWebBrowserFactory(&made));
  std::unique_ptr<TWebBrowser> shown;
  FEvents->SetNewWindowMaker([&]() -> TWebBrowser* {
    if (shown) return nullptr;
    shown.reset(CreateWebBrowser(nullptr));
    return shown.get();
  });
  FFake.Script("http://a/").NewWindow("http://popup/");
  FFake.Navigate("http://a/");
  ASSERT_EQ(shown.get(), made);
  EXPECT_EQ(made->LocationURL(), "http://popup/");
  EXPECT_EQ(FEvents->Lines().last(), "NewWindow2");
  EXPECT_EQ(FFake.RequestNewWindow("http://second/"), nullptr);
  SetWebBrowserFactory({});
  EXPECT_THROW(CreateWebBrowser(nullptr), EVarkelionError);
}

TEST_F(FakeWebBrowserTest, CommandsGeometryAndErrorsAreReported) {
  EXPECT_FALSE(FFake.ExecCommand(TDocumentCommand::Copy));  // no document yet
  FFake.Script("http://a/").Error(404);
  FFake.Navigate("http://a/");
  EXPECT_TRUE(FFake.ExecCommand(TDocumentCommand::Copy));
  EXPECT_TRUE(FFake.ExecCommand(TDocumentCommand::ViewSource));
  EXPECT_EQ(FFake.Commands(), QStringList({"Copy", "ViewSource"}));
  FFake.SetTextSize(7);
  EXPECT_EQ(FFake.TextSize(), 4);
  FFake.RequestGeometry(300, 200);
  EXPECT_EQ(FEvents->Lines({"NavigateError", "ViewSourceRequested", "ClientToHostWindow", "WindowSetWidth",
                            "WindowSetHeight"}),
            QStringList({"NavigateError top http://a/ 404", "ViewSourceRequested view-source:http://a/",
                         "ClientToHostWindow 300x200", "WindowSetWidth 300", "WindowSetHeight 200"}));
}

TEST(DesktopShortcut, WritesALinkNamedAfterTheTitleWithoutReplacingAFile) {
  QTemporaryDir desktop;
  const QString first = WriteDesktopShortcut(desktop.path(), "News: a/b\\c", "http://a/x y?q=1\nEvil=1");
  EXPECT_EQ(QFileInfo(first).fileName(), "News: a b c.desktop");
  QFile file(first);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("\nType=Link\n"));
  EXPECT_TRUE(text.contains("\nURL=http://a/x%20y?q=1%0AEvil=1\n")) << text.toStdString();
  EXPECT_FALSE(text.contains("\nEvil=1"));
  const QString second = WriteDesktopShortcut(desktop.path(), "News: a/b\\c", "http://b/");
  EXPECT_EQ(QFileInfo(second).fileName(), "News: a b c (2).desktop");
  EXPECT_EQ(QFileInfo(WriteDesktopShortcut(desktop.path(), "../..", "http://c/")).fileName(), "Page.desktop");
}
}  // namespace
