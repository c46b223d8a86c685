#pragma once

#include <sys/types.h>

#include <QSet>
#include <utility>

// The files the running programs hold open (device and inode of each), read
// from /proc/<pid>/fd of every process this user may look into. A file the
// running engine or history store keeps open, in this process or in a
// browser that runs beside a cleanup window, is left to its holder:
// overwriting it under them would have them go on writing into a deleted
// file or read back a database of zeros.
using TFileId = std::pair<dev_t, ino_t>;
QSet<TFileId> FilesHeldOpen();
