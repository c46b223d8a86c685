/*
 * Covers the browser's token among the value names of one registry key, and the way those names
 * end up in the engine's user agent. SetUserAgentToken clears older tokens first and then adds the
 * current one if asked; UserAgentProducts reads whatever names are there, and
 * UserAgentWithProducts appends them.
 */
#include "integration/user_agent.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "support/wait_for.h"  // readable QString failures

namespace {
const QString kKey = RegistryPaths::kUserAgentPostPlatform;

class UserAgentTest : public ::testing::Test {
 protected:
  QStringList Tokens() const { return FHive.ValueNames(kKey); }
  QTemporaryDir FDir;
  TRegHive FHive{FDir.filePath("machine.reg"), "HKEY_LOCAL_MACHINE"};
};

// The bare name "Varkelion" counts as stale, but the shorter "Varkel" does not.
TEST_F(UserAgentTest, StaleTokensGoEvenWithTheOptionOffAndShortOrForeignNamesStay) {
  for (const char* name : {"Varkelion 7.1", "Varkel", "Varkelion", "WendoBrowse 3.0", "SV1", "Other Browser 2"})
    FHive.WriteString(kKey, name, "IEAK");
  SetUserAgentToken(FHive, false);
  EXPECT_EQ(Tokens(), QStringList({"Varkel", "SV1", "Other Browser 2"}));
  SetUserAgentToken(FHive, true);
  EXPECT_EQ(Tokens(), QStringList({"Varkel", "SV1", "Other Browser 2", kUserAgentToken}));
  EXPECT_EQ(FHive.ReadString(kKey, kUserAgentToken), "IEAK");
  SetUserAgentToken(FHive, false);
  EXPECT_FALSE(Tokens().contains(kUserAgentToken));
}

TEST_F(UserAgentTest, TheEngineAgentGetsEveryTokenAsAProduct) {
  SetUserAgentToken(FHive, true);
  FHive.WriteString(kKey, "Odd \"Tool\"\t(9)", "x");
  // In the odd name the first blank becomes the slash, while the quotes, the tab and the brackets
  // are dropped, giving Odd/Tool9.
  EXPECT_EQ(UserAgentProducts(FHive), QStringList({"Varkelion/7.2.2", "Odd/Tool9"}));
  EXPECT_EQ(UserAgentWithProducts("Mozilla/5.0 Engine/1", UserAgentProducts(FHive)),
            "Mozilla/5.0 Engine/1 Varkelion/7.2.2 Odd/Tool9");
  // No products means no trailing blank.
  EXPECT_EQ(UserAgentWithProducts("Mozilla/5.0", {}), "Mozilla/5.0");
}
}  // namespace
