/*
 * Points the per-user environment variables at folders under a temporary directory while the
 * object lives, and puts the earlier values back when it goes.
 */
#include "support/temp_environment.h"

#include <QDir>

namespace {
const char* const kVariables[6] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                   "XDG_RUNTIME_DIR", "HOME", "XDG_DESKTOP_DIR"};
}

TTempEnvironment::TTempEnvironment() {
  for (int i = 0; i < 6; ++i) FSaved[i] = qgetenv(kVariables[i]);
  const QString values[6] = {ConfigHome(), DataHome(), CacheHome(), RuntimeDir(), Home(),
                             Home() + "/Desktop"};
  for (int i = 0; i < 6; ++i) {
    QDir().mkpath(values[i]);
    qputenv(kVariables[i], values[i].toUtf8());
  }
  QFile::setPermissions(RuntimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TTempEnvironment::~TTempEnvironment() {
  for (int i = 0; i < 6; ++i) {
    // A null array marks a variable that was not set before, as opposed to one set to nothing.
    if (FSaved[i].isNull())
      qunsetenv(kVariables[i]);
    else
      qputenv(kVariables[i], FSaved[i]);
  }
}
