#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh set of per-user folders (XDG config, data, cache, runtime and the
// desktop) in a temporary directory, so that no test sees another test's files
// or the user's own. The test program installs one before any test runs; a
// test that needs a second, clean set makes its own.
class TTempEnvironment {
 public:
  TTempEnvironment();
  ~TTempEnvironment();

  QString Root() const { return FDir.path(); }
  QString ConfigHome() const { return FDir.path() + "/config"; }
  QString DataHome() const { return FDir.path() + "/data"; }
  QString CacheHome() const { return FDir.path() + "/cache"; }
  QString RuntimeDir() const { return FDir.path() + "/runtime"; }
  QString Home() const { return FDir.path() + "/home"; }

 private:
  QTemporaryDir FDir;
  QByteArray FSaved[6];
};
