#pragma once

// Every registry key the program reads or writes, relative to its hive.

namespace RegistryPaths {
// Current user: the program's settings.
inline constexpr char kProgramKey[] = "Software\\Quandrell\\Varkelion";
inline constexpr char kSettingsKey[] = "Software\\Quandrell\\Varkelion\\CurrentVersion";
// The top bands' order, rows and widths: one subkey "Band<position>" each.
inline constexpr char kBandsKey[] = "Software\\Quandrell\\Varkelion\\CurrentVersion\\Bands";

// Current user: where the shell folders are looked up.
inline constexpr char kUserShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
inline constexpr char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Shared with the engine.
inline constexpr char kEngineKey[] = "Software\\Microsoft\\Internet Explorer";        // local machine: Version
inline constexpr char kEngineMainKey[] = "Software\\Microsoft\\Internet Explorer\\Main";  // current user: Start Page
inline constexpr char kTypedUrlsKey[] = "Software\\Microsoft\\Internet Explorer\\TypedUrls";
}  // namespace RegistryPaths
