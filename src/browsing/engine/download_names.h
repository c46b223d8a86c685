#pragma once

#include <QString>

// Names of downloaded files on disk.

// A file name from a server or a page reduced to a plain base name that stays
// inside the folder it is saved to: only the part after the last "/" or "\",
// without control characters, without leading dots and blanks (no hidden
// files, no ".."), without trailing dots and blanks, at most 225 bytes on
// disk, so that a numbered partial name still fits the file system's 255
// (the extension kept, cut between characters). Nothing usable left gives
// "download".
QString SafeFileName(const QString& suggested);

// The name Save As proposes for a page: its title (or, without one, the
// last part of its address, else its host) made safe, with ".html". A slash
// in a title separates words, so it becomes a dash.
QString PageFileName(const QString& title, const QString& address);

// The name a download is written under until it has finished.
QString PartialFileName(const QString& fileName);
inline const QString kPartialSuffix = QStringLiteral(".part");

// The n-th alternative of a file name when the name is taken: "name (n).ext",
// and "name (n).tar.gz" for a compressed tar archive. 0 is the name itself.
QString NumberedFileName(const QString& fileName, int n);

// The partial path of the first of target, "name (1).ext"… whose partial
// name no file uses yet.
QString FreePartialPath(const QString& target);

// The first of path, "name (1).ext", "name (2).ext"… in path's folder that no
// file uses yet.
QString FreeFilePath(const QString& path);
