// Entry point of every test program: widgets on the offscreen platform (unless
// the caller chose another one), fresh per-user folders, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/loopback_only.h"
#include "support/temp_environment.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  TTempEnvironment environment;
  // Qt WebEngine shares OpenGL contexts with the widgets; set before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  KeepNetworkOnLoopback();
  return RUN_ALL_TESTS();
}
