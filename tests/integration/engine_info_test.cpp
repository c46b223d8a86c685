/*
 * Stores and reads the engine's version in the machine part of the registry and its start page in
 * the current user's part. Several tests expect an empty answer before they write anything, so
 * they need a registry in which no earlier test has left values.
 */
#include <gtest/gtest.h>

#include "integration/engine_info.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"

TEST(EngineInfo, VersionIsEmptyUntilStoredThenReadBack) {
  EXPECT_EQ(EngineVersion(), "");
  StoreEngineVersion("6.4.2");
  EXPECT_EQ(EngineVersion(), "6.4.2");
  // Reading the raw value pins the key and value name, which a store and a read agreeing on a
  // wrong place would not reveal.
  EXPECT_EQ(*Registry().LocalMachine().ReadString(RegistryPaths::kEngineKey, "Version"), "6.4.2");
}

TEST(EngineInfo, StartPageIsReadFromTheEngineMainKey) {
  EXPECT_EQ(EngineStartPage(), "");
  Registry().CurrentUser().WriteString(RegistryPaths::kEngineMainKey, "Start Page", "http://home.example/");
  EXPECT_EQ(EngineStartPage(), "http://home.example/");
}

// A number is not turned into text: the DWORD 6 reads as empty, not as "6".
TEST(EngineInfo, ValuesOfAnotherTypeReadAsEmpty) {
  Registry().LocalMachine().WriteDWord(RegistryPaths::kEngineKey, "Version", 6);
  Registry().CurrentUser().WriteBinary(RegistryPaths::kEngineMainKey, "Start Page", "\x01\x02");
  EXPECT_EQ(EngineVersion(), "");
  EXPECT_EQ(EngineStartPage(), "");
}

// The home page of a fresh profile is ours; what the user set, even an
// empty value, is never replaced.
TEST(EngineInfo, TheStartPageIsInstalledOnlyWhereNoneIsSet) {
  InstallEngineStartPage("file:///program/Pages/home.html");
  EXPECT_EQ(EngineStartPage(), "file:///program/Pages/home.html");
  Registry().CurrentUser().WriteString(RegistryPaths::kEngineMainKey, "Start Page", "http://mine.example/");
  InstallEngineStartPage("file:///program/Pages/home.html");
  EXPECT_EQ(EngineStartPage(), "http://mine.example/");
  // EngineStartPage gives "" for an absent and for an empty value alike, so the install has to
  // test for the value's presence, not for its text.
  Registry().CurrentUser().WriteString(RegistryPaths::kEngineMainKey, "Start Page", "");
  InstallEngineStartPage("file:///program/Pages/home.html");
  EXPECT_EQ(EngineStartPage(), "");
}
