#include "cleanup/open_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace {
void AddFilesOf(int proc, const char* pid, QSet<TFileId>& files) {
  const int descriptors = openat(proc, (std::string(pid) + "/fd").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptors < 0) return;
  DIR* folder = fdopendir(descriptors);
  if (!folder) {
    close(descriptors);
    return;
  }
  while (const dirent* entry = readdir(folder)) {
    struct stat info {};
    // fstatat follows the descriptor's link to the open file itself.
    if (entry->d_name[0] == '.' || fstatat(descriptors, entry->d_name, &info, 0) != 0) continue;
    if (S_ISREG(info.st_mode)) files.insert({info.st_dev, info.st_ino});
  }
  closedir(folder);
}
}  // namespace

QSet<TFileId> FilesHeldOpen() {
  QSet<TFileId> files;
  DIR* processes = opendir("/proc");
  if (!processes) return files;
  const int proc = dirfd(processes);
  while (const dirent* entry = readdir(processes))
    if (std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) AddFilesOf(proc, entry->d_name, files);
  closedir(processes);
  return files;
}
