// The registry key wiper and the protected store's step.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cleanup/protected_storage.h"
#include "cleanup/reg_key_wiper.h"
#include "platform/good_copies.h"
#include "platform/registry.h"
#include "wiper_fixture.h"

namespace {
const QString kKey = "Software\\Microsoft\\Internet Explorer\\TypedUrls";

TEST(RegKeyWiper, DeletesEveryValueKeepsTheKeyAndTheOtherKeysAndRenewsTheGoodCopies) {
  QTemporaryDir folder;
  const QString file = folder.filePath("user.reg");
  TRegHive hive(file, "HKEY_CURRENT_USER");
  hive.WriteString(kKey, "url1", "https://secret.example/");
  hive.WriteDWord(kKey, "count", 2);
  hive.WriteString("Software\\Other", "kept", "value");
  // The copy kept at the first write still holds the addresses.
  ASSERT_TRUE(ReadFile(GoodCopyPath(file, 1)).contains("secret"));
  WriteFile(GoodCopyPath(file, 2), ReadFile(file));

  const TWiperEvents events = RunWiper(new TQRRegKeyWiperThread(file, "HKEY_CURRENT_USER", kKey));
  EXPECT_EQ(events.Counted, 2);
  // A text value shows its data, another its name.
  EXPECT_EQ(events.Named("Deleted"), (QStringList{"", "count"}));
  EXPECT_EQ(events.Named("Start").size(), 2);
  EXPECT_TRUE(hive.KeyExists(kKey));
  EXPECT_TRUE(hive.ValueNames(kKey).isEmpty());
  EXPECT_EQ(hive.ReadString("Software\\Other", "kept"), "value");
  for (int number = 1; number <= kGoodCopyCount; ++number)
    EXPECT_FALSE(ReadFile(GoodCopyPath(file, number)).contains("secret")) << number;
  EXPECT_TRUE(ReadFile(GoodCopyPath(file, 1)).contains("kept"));
}

TEST(RegKeyWiper, AMissingKeyFinishesAtOnceWithNothing) {
  QTemporaryDir folder;
  const TWiperEvents events = RunWiper(new TQRRegKeyWiperThread(folder.filePath("user.reg"), "HKEY_CURRENT_USER", kKey));
  EXPECT_EQ(events.Counted, 0);
  EXPECT_EQ(events.Finished, 0);
  EXPECT_TRUE(events.Events.isEmpty());
}

TEST(PStoreWiper, TheEngineKeepsNoStoreHereSoEveryTypeHasNoItems) {
  for (int type = 0; type <= 4; ++type) {
    const TWiperEvents events = RunWiper(new TQRPStoreTypeWiperThread(type));
    EXPECT_EQ(events.Counted, 0) << type;
    EXPECT_EQ(events.Finished, 0) << type;
  }
  EXPECT_EQ(PStoreType(2).Name, "IE Authorized Sites");
  EXPECT_TRUE(PStoreType(5).Type.isNull());
}
}  // namespace
