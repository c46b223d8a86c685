// Entry point of every test program: widgets on the offscreen platform (unless
// the caller chose another one), fresh per-user folders, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/temp_environment.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  TTempEnvironment environment;
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
