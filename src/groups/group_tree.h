#pragma once

#include <QString>

// Copies the group files (*.kgf) of source into target, the subfolders'
// first (those whose names do not begin with "."), creating target with its
// parents and replacing files of the same name. With move, each copied file
// leaves source, and source itself goes once it held a group file (a folder
// that cannot be removed stays).
void CopyGroupTree(const QString& source, const QString& target, bool move);

// The first run's KelionGroups: when the folder is not there and can be
// made, group files an earlier version left in the program folder move into
// the default data, and the default groups are copied into the new folder.
void SeedKelionGroups(const QString& programFolder, const QString& defaultDataFolder, const QString& groupsFolder);

// Renames a group file within its folder: newName is the group's name (the
// extension is added). A name that would leave the folder, an empty one or
// one another group has already is refused. Answers the new path; throws
// EFileError with a text for the person.
QString RenameKelionGroupFile(const QString& path, const QString& newName);
