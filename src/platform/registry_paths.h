#pragma once

// Every registry key the program reads or writes, relative to its hive.

namespace RegistryPaths {
// Current user: the program's settings.
inline constexpr char kProgramKey[] = "Software\\Quandrell\\Varkelion";
inline constexpr char kSettingsKey[] = "Software\\Quandrell\\Varkelion\\CurrentVersion";
inline constexpr char kLastOpenSitesKey[] = "Software\\Quandrell\\Varkelion\\CurrentVersion\\Last Open Sites";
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

// Current user: our security layer. Sites of the zones (value: the site's
// pattern, dword: its zone), the Internet zone's action policies (value: the
// action's number in hex, dword: 0 allow, 1 query, 3 disallow), the
// work-offline state and the counter of settings announcements.
inline constexpr char kInternetSettingsKey[] = "Software\\Quandrell\\Varkelion\\Internet Settings";
inline constexpr char kZoneSitesKey[] = "Software\\Quandrell\\Varkelion\\Internet Settings\\ZoneMap";
inline constexpr char kInternetZonePoliciesKey[] = "Software\\Quandrell\\Varkelion\\Internet Settings\\Zones\\3";
// Local machine: the product tokens added to the engine's user agent, one
// value name each.
inline constexpr char kUserAgentPostPlatform[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\User Agent\\Post Platform";
// Local machine: the Tools-menu entries other programs register, one subkey each.
inline constexpr char kToolsExtensionsKey[] = "Software\\Microsoft\\Internet Explorer\\Extensions";
inline constexpr char kSitePasswordsKey[] = "Software\\Microsoft\\Internet Explorer\\IntelliForms\\SPW";
inline constexpr char kEngineToolbarKey[] = "Software\\Microsoft\\Internet Explorer\\Toolbar";  // current user: LinksFolderName
}  // namespace RegistryPaths
