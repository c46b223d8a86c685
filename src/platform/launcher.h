#pragma once

#include <QString>
#include <QStringList>

// Starting other programs and handing documents, folders and addresses to
// the desktop. Programs get an argument vector and never pass through a
// shell, so a blank, a quote, ";" or "$" in an argument is only text.

// Starts `program` (a path, or a name looked up in PATH) with the arguments,
// detached from this process. False when it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments);

// Opens a local document or folder with the desktop's handler for its type.
// False when the desktop has no handler or the path is empty.
bool OpenDocument(const QString& path);

// Shows a folder in the desktop's file manager.
bool ExploreFolder(const QString& path);

// Opens a web address (http, https, ftp) in the desktop's default browser.
// False for any other address, or when no browser could be started.
bool OpenInSystemBrowser(const QString& address);
