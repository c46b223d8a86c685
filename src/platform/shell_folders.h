#pragma once

#include <QString>

// The shell's named user folders ("Local AppData", "AppData", "Favorites",
// "History", "Cache", "Cookies", "Desktop"), looked up through the registry:
// first the current user's "User Shell Folders" value (environment references
// expanded), then the "Shell Folders" value; the first that names an existing
// directory wins. Empty when neither does.
//
// On first use the "Shell Folders" values are written, pointing at the XDG
// folders of the program, so every lookup goes through the registry and a user
// can redirect one folder by editing "User Shell Folders".
QString ShellFolder(const QString& name);
