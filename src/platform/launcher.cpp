#include "platform/launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool StartProgram(const QString& program, const QStringList& arguments) {
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, arguments);
}

bool OpenDocument(const QString& path) {
  if (path.isEmpty()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool ExploreFolder(const QString& path) { return OpenDocument(path); }

namespace {
// Only web addresses go to the browser: handed to the desktop, a local file
// address would be opened by its type's handler, and a downloaded launcher
// or script would run.
bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && (scheme == "http" || scheme == "https" || scheme == "ftp");
}
}  // namespace

bool OpenInSystemBrowser(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::TolerantMode);
  if (!IsWebAddress(url)) return false;
  return QDesktopServices::openUrl(url);
}
