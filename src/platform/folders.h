#pragma once

#include <QString>

// The folders of the program on disk. Every path is absolute and without a
// trailing separator.

// The folder of the running executable, where DefData/, Languages/ and
// Pages/ are laid. Tests may point it elsewhere.
QString ProgramFolder();
void OverrideProgramFolder(const QString& folder);  // empty restores the default

// $XDG_CONFIG_HOME/Quandrell/Varkelion: the registry hives.
QString ConfigFolder();
// $XDG_DATA_HOME: the local application-data folder of the platform.
QString LocalAppDataBase();
// $XDG_CONFIG_HOME: the roaming application-data folder of the platform.
QString RoamingAppDataBase();
// $XDG_CACHE_HOME/Quandrell/Varkelion: engine cache and favicon cache.
QString CacheFolder();
// The user's desktop folder (XDG).
QString DesktopBase();
