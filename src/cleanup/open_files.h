#pragma once

#include <sys/types.h>

#include <QSet>
#include <utility>

// The files this process holds open (device and inode of each), read from
// /proc/self/fd. A file the running engine or history store keeps open is
// left to them: overwriting it under them would have them go on writing into
// a deleted file.
using TFileId = std::pair<dev_t, ino_t>;
QSet<TFileId> FilesHeldOpen();
