#pragma once

#include <QString>

// The folder the Save dialog of a download opens in: the folder last chosen
// (the DownloadFolder option) while it exists, else the desktop's download
// folder, made when it is missing.
QString DownloadFolder();
// Remembers the folder of a path the user saved a download to.
void RememberDownloadFolder(const QString& savedPath);

// Where downloads the user only wants to open are kept: a folder of the
// user's own under the cache folder (never a shared temporary folder, where
// another user could plant a file under the expected name).
QString OpenedDownloadsFolder();
// Removes the files in that folder older than a day: the viewer they were
// opened in has long had them.
void RemoveOldOpenedDownloads();
