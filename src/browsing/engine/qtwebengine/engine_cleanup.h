#pragma once

// Makes the engine's profile a holder of the cleanup's data: its cookies are
// deleted and its visited links cleared before their files are wiped, and
// its cache is cleared after its folder was. Call once, in the browser.
void InstallEngineCleanup();
