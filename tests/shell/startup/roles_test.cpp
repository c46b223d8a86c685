#include <gtest/gtest.h>

#include "shell/startup/command_line.h"
#include "shell/startup/hidden_window.h"
#include "shell/startup/roles.h"

TEST(DecideRole, OneRolePerStart) {
  const struct {
    const char* name;
    QStringList arguments;
    bool instanceRunning, allowMultiInstance;
    TProcessRole role;
  } cases[] = {
      {"first start", {"http://x/"}, false, false, TProcessRole::Browser},
      {"second start forwards", {"http://x/"}, true, false, TProcessRole::Forwarder},
      {"second start without address forwards", {}, true, false, TProcessRole::Forwarder},
      {"--new runs its own browser", {"--new", "http://x/"}, true, false, TProcessRole::Browser},
      {"-new is only an address word", {"-new"}, true, false, TProcessRole::Forwarder},
      {"the option allows several browsers", {}, true, true, TProcessRole::Browser},
      {"uninstall never contacts the instance", {"--uninstall", "http://x/"}, true, false, TProcessRole::Uninstall},
      {"uninstall before the server switches", {"--regserver", "-undef"}, false, false, TProcessRole::Uninstall},
      {"service file install", {"--regserver"}, true, false, TProcessRole::ServiceFileInstall},
      {"service file removal", {"--unregserver"}, false, false, TProcessRole::ServiceFileRemove},
      {"cleanup even while a browser runs", {"--cleano"}, true, false, TProcessRole::Cleanup},
      {"activated by the bus", {"--automation"}, false, false, TProcessRole::Browser},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecideRole(ParseCommandLine(c.arguments), c.instanceRunning, c.allowMultiInstance), c.role) << c.name;
}

TEST(DecideRole, ProbesForARunningBrowser) {
  EXPECT_EQ(RunForwarder(ParseCommandLine({"http://x/"})), 0) << "an undeliverable address is dropped quietly";
  TVKHiddenWin hiddenWindow;
  EXPECT_EQ(DecideRoleNow(ParseCommandLine({"http://x/"}), hiddenWindow), TProcessRole::Browser);
  TVKHiddenWin later;
  EXPECT_EQ(DecideRoleNow(ParseCommandLine({"http://x/"}), later), TProcessRole::Forwarder)
      << "the first start listens as soon as its role is decided";
}
