#include "cleanup/open_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QSet<TFileId> FilesHeldOpen() {
  QSet<TFileId> files;
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return files;
  const int own = dirfd(folder);
  while (const dirent* entry = readdir(folder)) {
    struct stat info {};
    // fstatat follows the descriptor's link to the open file itself.
    if (entry->d_name[0] == '.' || fstatat(own, entry->d_name, &info, 0) != 0) continue;
    if (S_ISREG(info.st_mode)) files.insert({info.st_dev, info.st_ino});
  }
  closedir(folder);
  return files;
}
