#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <memory>

#include "core/getter.h"

namespace {

// A download still under way as the program ends: its network's HTTP thread
// is running or still starting. The network has to be gone before the
// application is, or that thread goes on into the process's exit. The
// getter, like one in a window that is torn down later, outlives both.
TEST(FetcherNetworkExitTest, EndsWhileTheApplicationStillExists) {
  int argc = 1;
  char name[] = "test_core_exit";
  char* argv[] = {name};
  bool ended = false;
  bool applicationWasThere = false;
  bool done = false;
  std::unique_ptr<TGetter> getter;
  {
    QCoreApplication application(argc, argv);
    getter = std::make_unique<TGetter>();
    QObject::connect(getter.get(), &TGetter::OnDone, [&] { done = true; });
    // Port 9 (discard) on the loopback: nothing listens there.
    getter->Start(QStringLiteral("http://127.0.0.1:9/favicon.ico"), false);
    QObject::connect(&FetcherNetwork(), &QObject::destroyed, [&] {
      ended = true;
      applicationWasThere = QCoreApplication::instance() != nullptr;
    });
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(applicationWasThere);
  getter.reset();
  EXPECT_FALSE(done);
}

}  // namespace
