#include <gtest/gtest.h>

#include "platform/launcher.h"

TEST(Launcher, ReportsAProgramThatCannotStart) {
  EXPECT_FALSE(StartProgram("/nonexistent/program", {"x"}));
  EXPECT_FALSE(StartProgram("", {}));
}

TEST(Launcher, HandsOnlyWebAddressesToTheSystemBrowser) {
  for (const char* address : {"file:///home/user/Downloads/run.desktop", "javascript:alert(1)", "about:blank",
                              "www.example.com", ""})
    EXPECT_FALSE(OpenInSystemBrowser(address)) << address;
}
