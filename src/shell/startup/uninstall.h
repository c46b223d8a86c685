#pragma once

// The uninstall run: opens the program's uninstall page (Pages/uninstall.html
// in the program folder) in the desktop's browser and gives the web
// associations back. Returns the exit code, always 0.
int RunUninstall();

// Opens Pages/uninstall.html of the program folder with the desktop's
// handler; false when it is missing or could not be opened.
bool OpenUninstallPage();

// Gives back the web-file and protocol associations this program took (the
// desktop's next handler of each becomes its default again) and removes the
// program's desktop file.
void RestoreWebAssociations();
