// The popup guard in the real window on the fake engine: the mouse over the
// page as the witness of a click, and the hidden tab of an accepted request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/popup_guard.h"
#include "shell/startup/startup_state.h"
#include "support/wait_for.h"
#include "fake_window_fixture.h"

namespace {
class PopupGuardTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
    Options().SetBool(TBoolOption::BlockPlaySound, false);
    Options().SetBool(TBoolOption::PopupKelionNotify, false);
    Options().SetStr(TStrOption::StartupMode, "Blank");
    FWindow = std::make_unique<TfrmMain>();
    FWindow->show();
    FWindow->GetActivePage()->NavigateTo("http://opener.test/");
  }
  void TearDown() override {
    FWindow.reset();
    TFakeWindowTest::TearDown();
  }

  TFakeWebBrowser& Page() { return *static_cast<TFakeWebBrowser*>(FWindow->GetActivePage()->Browser()->Control()); }
  void Mouse(QEvent::Type type) {
    QWidget* input = Page().InputWidget();
    QMouseEvent event(type, QPointF(5, 5), input->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QApplication::sendEvent(input, &event);
  }
  void Click() {
    Mouse(QEvent::MouseButtonPress);
    Mouse(QEvent::MouseButtonRelease);
  }
  QStringList Strip() const {
    QStringList tabs;
    for (const TBrowserTab* tab : FWindow->Tabs().Pages())
      tabs << tab->LocationURL() + (tab->TabVisible() ? "" : "(hidden)");
    return tabs;
  }

  std::unique_ptr<TfrmMain> FWindow;
};

TEST_F(PopupGuardTest, AClickWithTwoMovesOpensATabAThirdMoveRefuses) {
  Click();
  Mouse(QEvent::MouseMove);
  Mouse(QEvent::MouseMove);
  ASSERT_NE(Page().RequestNewWindow("http://popup.test/"), nullptr);
  EXPECT_EQ(Strip(), QStringList({"http://opener.test/", "http://popup.test/"}));

  Click();
  for (int i = 0; i < 3; ++i) Mouse(QEvent::MouseMove);
  EXPECT_EQ(Page().RequestNewWindow("http://second.test/"), nullptr);
  EXPECT_EQ(FWindow->Popups().BlockedCount(), 1);
  EXPECT_EQ(Strip(), QStringList({"http://opener.test/", "http://popup.test/"}));
}

// The page loaded since the click: its requests are refused until the
// next click.
TEST_F(PopupGuardTest, ANavigationEndsTheClicksPass) {
  Click();
  FWindow->GetActivePage()->NavigateTo("http://next.test/");
  EXPECT_EQ(Page().RequestNewWindow("http://popup.test/"), nullptr);
  EXPECT_EQ(FWindow->Popups().BlockedCount(), 1);
}

TEST_F(PopupGuardTest, AJavascriptFirstAddressLeavesNoTabAndNoCount) {
  Click();
  ASSERT_NE(Page().RequestNewWindow("javascript:void(0)"), nullptr);
  EXPECT_EQ(Strip(), QStringList({"http://opener.test/", "(hidden)"}));
  EXPECT_TRUE(WaitFor([&] { return FWindow->Tabs().PageCount() == 1; }, 5000));
  EXPECT_EQ(FWindow->Popups().BlockedCount(), 0);
}
}  // namespace
