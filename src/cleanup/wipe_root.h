#pragma once

#include <QString>

// Why a folder may not be the root of a wipe: it is empty, relative or
// missing, or it is the user's home folder or the file system's root, where
// a wipe would take far more than browsing traces. Empty when the folder may
// be wiped. what names the folder in the message (a shell folder's name).
QString WipeRootRefusal(const QString& folder, const QString& what);
