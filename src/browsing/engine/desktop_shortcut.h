#pragma once

#include <QString>

// A freedesktop link file (Type=Link) in `folder` that opens `url`, named
// after the page title made safe for the file system. An existing file of
// that name is kept: the new link gets " (2)", " (3)", ... Returns the path
// written; throws EFileError when the file cannot be written.
QString WriteDesktopShortcut(const QString& folder, const QString& title, const QString& url);

// The title as a file name: separators and control characters become blanks,
// leading dots and blanks are dropped, the length is limited; "Page" when
// nothing is left.
QString ShortcutFileStem(const QString& title);
