#pragma once

#include <QString>

// Where the program's file dialogs start. One memory serves them all: the
// folder of the file last chosen in any of them (saved or opened).

// That folder while it exists; empty when none was chosen or it is gone.
QString LastUsedFolder();
// Remembers the folder of a file chosen in a file dialog.
void RememberUsedFolder(const QString& chosenPath);

// Where a file is saved to by default (a download, a page): the last folder
// used, else the desktop's download folder, made when it is missing (a file
// dialog would otherwise open in the working folder), else the home folder.
QString DownloadFolder();
