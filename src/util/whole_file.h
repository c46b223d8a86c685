#pragma once

#include <QByteArray>
#include <QString>

// Puts bytes in place of a file's content at once: they go into a temporary
// file beside it, which then replaces it, so a crash or a full disk leaves
// either the old file or the whole new one. False when any byte did not
// reach the disk; error then gets the reason.
bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
