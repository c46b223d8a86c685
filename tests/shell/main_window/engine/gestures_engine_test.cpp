// Mouse gestures drawn over a page of the real engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/tab/browser_tab.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/startup_state.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"
#include "window_engine_fixture.h"

namespace {

class GesturesEngineTest : public TWindowEngineTest {
 protected:
  void SetUp() override {
    TWindowEngineTest::SetUp();
    FServer.AddPage("/a.htm", "<html><head><title>A</title></head><body>first</body></html>");
    FServer.AddPage("/b.htm", "<html><head><title>B</title></head>"
                              "<body style='height:100%' onmousedown=\"document.title='pressed'\">second</body></html>");
  }

  // The window shows b.htm after a.htm, so that it can go back.
  void ShowTwoPages(TfrmMain& window) {
    window.resize(900, 700);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; }));
    for (const char* path : {"/a.htm", "/b.htm"}) {
      const QString url = FServer.Url(path);
      window.GetActivePage()->NavigateTo(url);
      ASSERT_TRUE(WaitFor([&] {
        return window.GetActivePage()->LocationURL() == url && window.GetActivePage()->LoadState() == TBrowserTab::kComplete;
      }));
    }
    ASSERT_TRUE(WaitFor([&] { return window.GetActivePage()->CanGoBack(); }));
    // The engine drops input that comes before the page is shown; a left
    // click the page has seen says that it takes input now.
    QWidget* view = window.GetActivePage()->Browser()->Control()->InputWidget();
    ASSERT_TRUE(WaitFor([&] {
      Mouse(view, QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
      Mouse(view, QEvent::MouseButtonRelease, {300, 300}, Qt::LeftButton, Qt::NoButton);
      return WaitFor([&] { return window.GetActivePage()->Browser()->Control()->LocationName() == "pressed"; }, 200);
    }));
  }

  static void Mouse(QWidget* view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, {});
    QApplication::sendEvent(view, &event);
  }
  // A right-button drag through the points, pressed at the first.
  static void RightDrag(QWidget* view, const QList<QPoint>& points) {
    Mouse(view, QEvent::MouseButtonPress, points.first(), Qt::RightButton, Qt::RightButton);
    for (const QPoint& point : points.mid(1)) Mouse(view, QEvent::MouseMove, point, Qt::NoButton, Qt::RightButton);
    Mouse(view, QEvent::MouseButtonRelease, points.last(), Qt::RightButton, Qt::NoButton);
  }
  static QMenu* OpenMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) return menu;
    return nullptr;
  }

  THttpTestServer FServer;
};

TEST_F(GesturesEngineTest, ADragToTheLeftGoesBackAndOpensNoMenu) {
  TfrmMain window;
  ShowTwoPages(window);
  QWidget* view = window.GetActivePage()->Browser()->Control()->InputWidget();
  RightDrag(view, {{300, 300}, {280, 302}, {250, 305}, {200, 305}});
  EXPECT_TRUE(WaitFor([&] { return window.GetActivePage()->LocationURL() == FServer.Url("/a.htm"); }));
  WaitFor([] { return OpenMenu() != nullptr; }, 1000);
  EXPECT_EQ(OpenMenu(), nullptr);
}

TEST_F(GesturesEngineTest, ARightClickWithoutMovementOpensThePagesMenuOnlyAtTheRelease) {
  TfrmMain window;
  ShowTwoPages(window);
  QWidget* view = window.GetActivePage()->Browser()->Control()->InputWidget();
  Mouse(view, QEvent::MouseButtonPress, {300, 300}, Qt::RightButton, Qt::RightButton);
  WaitFor([] { return OpenMenu() != nullptr; }, 1000);
  EXPECT_EQ(OpenMenu(), nullptr) << "the menu waits for the release";
  Mouse(view, QEvent::MouseButtonRelease, {300, 300}, Qt::RightButton, Qt::NoButton);
  ASSERT_TRUE(WaitFor([] { return OpenMenu() != nullptr; }));
  OpenMenu()->close();
  EXPECT_EQ(window.GetActivePage()->LocationURL(), FServer.Url("/b.htm"));
}

TEST_F(GesturesEngineTest, WithGesturesOffADragIsNoGestureAndTheMenuOpensAtThePress) {
  Options().SetBool(TBoolOption::UseMouseGestures, false);
  TfrmMain window;
  ShowTwoPages(window);
  QWidget* view = window.GetActivePage()->Browser()->Control()->InputWidget();
  Mouse(view, QEvent::MouseButtonPress, {300, 300}, Qt::RightButton, Qt::RightButton);
  ASSERT_TRUE(WaitFor([] { return OpenMenu() != nullptr; }));
  OpenMenu()->close();
  Mouse(view, QEvent::MouseButtonRelease, {300, 300}, Qt::RightButton, Qt::NoButton);
  RightDrag(view, {{300, 300}, {250, 305}, {200, 305}});
  WaitFor([&] { return window.GetActivePage()->LocationURL() != FServer.Url("/b.htm"); }, 1000);
  EXPECT_EQ(window.GetActivePage()->LocationURL(), FServer.Url("/b.htm"));
}

}  // namespace
