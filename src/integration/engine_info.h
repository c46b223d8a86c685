#pragma once

#include <QString>

// What the program knows about the page engine, kept in the registry where
// the rest of the program looks it up.

// The engine's version ("Version" under the local machine's engine key);
// empty when it was never stored.
QString EngineVersion();

// Records the running engine's version; the engine layer calls it at start.
// Writes only when the stored value differs. Throws ERegistryWriteError when
// the hive cannot be saved.
void StoreEngineVersion(const QString& version);

// Menus can be limited in height on this platform.
bool MenuHeightSupported();

// The engine's own start page ("Start Page" under the current user's engine
// main key); empty when missing.
QString EngineStartPage();

// On a fresh profile the engine's start page is written as the engine's
// installation would: `address` (the program's own home page). A value that
// exists, whatever it holds, is the user's and stays. Throws
// ERegistryWriteError when the hive cannot be saved.
void InstallEngineStartPage(const QString& address);
