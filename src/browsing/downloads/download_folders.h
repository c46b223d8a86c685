#pragma once

#include <QString>

// Where downloads the user only wants to open are kept: a folder of the
// user's own under the cache folder (never a shared temporary folder, where
// another user could plant a file under the expected name).
QString OpenedDownloadsFolder();
// Removes the files in that folder older than a day (the viewer they were
// opened in has long had them), and those an unanswered download left in
// the holding folder when a run ended without its answer. Newer ones may be
// another browser's, still running.
void RemoveOldDownloadFiles();
