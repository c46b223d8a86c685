// Like every test program's entry, but on the browser's application object,
// whose event delivery is what these tests are about.
#include <gtest/gtest.h>

#include "shell/startup/application.h"
#include "support/temp_environment.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  TTempEnvironment environment;
  TVarkelionApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
