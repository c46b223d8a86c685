#pragma once

#include <QString>

// The session bus's activation file for the automation object: a client
// asking for org.quandrell.Varkelion while no browser runs starts one.

// $XDG_DATA_HOME/dbus-1/services/org.quandrell.Varkelion.service
QString ServiceFilePath();

// The file's text for the program at executable (an absolute path), quoted
// for the bus's Exec syntax. Throws EFileError for a path the syntax cannot
// hold (a line break).
QString ServiceFileText(const QString& executable);

// Writes the file for executable; throws EFileError when it cannot be written.
void InstallServiceFile(const QString& executable);
// Removes the file; true when it is gone afterwards.
bool RemoveServiceFile();
