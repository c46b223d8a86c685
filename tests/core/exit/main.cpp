// Like every test program's entry, but without an application object: the
// tests make their own and watch what happens as it is destroyed.
#include <gtest/gtest.h>

#include "support/temp_environment.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TTempEnvironment environment;
  return RUN_ALL_TESTS();
}
