#pragma once

#include <QString>

// A whole-file save (QSaveFile) writes "<file>.XXXXXX" beside its target and
// renames it over the target; a process killed between the two leaves that
// temporary file behind for good. The first save of a file in a process
// removes the ones left beside it that are older than olderThanMs: 0 when
// the caller holds a lock that every writer of the file takes, else an age
// no save in progress reaches. Any file beside it named "<file>.<six letters
// or digits>" (case as in the file's name) counts as such a temporary file,
// so no other file of ours may be named that way (a copy is "last.dat.good1"
// or "last.dat.previous", never "last.dat.backup").
void RemoveLeftOverSaves(const QString& path, qint64 olderThanMs);
