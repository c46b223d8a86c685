#pragma once

#include <QString>

// Renaming a KelionGroup file from the side bar.

// The name the rename question proposes: the file name without ".kgf"
// (exactly that extension), else the whole file name.
QString ProposedGroupName(const QString& fileName);
// The new path for an answer, in the file's own folder with ".kgf"; empty
// when the answer is empty or is not a plain file name (a "/" in it, or "."
// or ".."), so that a rename never moves the file elsewhere.
QString RenamedGroupPath(const QString& path, const QString& answer);
