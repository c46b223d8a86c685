#include "shell/startup/application.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/error_boundary.h"
#include "support/wait_for.h"
#include "util/errors.h"

namespace {

// A window whose handlers fail as ours do when a read fails: a key press,
// and a close that asks an option first.
class TFailingWindow : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent*) override { throw EVarkelionError("the key press failed"); }
  void closeEvent(QCloseEvent*) override { throw EVarkelionError("the close failed"); }
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetErrorReporter([this](const QString& message) { FShown.append(message); });
    FWindow.show();
  }
  void TearDown() override { SetErrorReporter(nullptr); }

  QStringList FShown;
  TFailingWindow FWindow;
};

TEST_F(ApplicationTest, AFailureInAnyEventIsShownAndTheProgramGoesOn) {
  struct TCase {
    const char* Path;
    std::function<void(QWidget&)> Cause;
    QString Message;
  };
  const QList<TCase> cases = {
      {"a widget's event handler",
       [](QWidget& window) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
         QCoreApplication::sendEvent(&window, &press);
       },
       "the key press failed"},
      {"a queued call", [](QWidget& window) {
         QMetaObject::invokeMethod(&window, [] { throw EVarkelionError("the queued call failed"); }, Qt::QueuedConnection);
       },
       "the queued call failed"},
      {"a timer", [](QWidget&) { QTimer::singleShot(0, [] { throw EVarkelionError("the timer failed"); }); },
       "the timer failed"},
      {"a foreign exception", [](QWidget& window) {
         QMetaObject::invokeMethod(&window, [] { throw std::runtime_error("out of range"); }, Qt::QueuedConnection);
       },
       "out of range"},
  };
  for (const TCase& each : cases) {
    SCOPED_TRACE(each.Path);
    FShown.clear();
    each.Cause(FWindow);
    EXPECT_TRUE(WaitFor([&] { return !FShown.isEmpty(); }, 5000));
    EXPECT_EQ(FShown, QStringList{each.Message});
  }
}

TEST_F(ApplicationTest, AFailedCloseLeavesTheWindowOpen) {
  EXPECT_FALSE(FWindow.close());
  EXPECT_TRUE(FWindow.isVisible());
  EXPECT_EQ(FShown, QStringList{"the close failed"});
}

}  // namespace
