#include "browsing/engine/qtwebengine/secure_lock.h"

namespace {
bool IsNetworkScheme(const QString& scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" || scheme == "ftp";
}
bool IsSecureScheme(const QString& scheme) { return scheme == "https" || scheme == "wss"; }
}  // namespace

void TSecureLockTracker::NoteRequest(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (IsNetworkScheme(scheme) && !IsSecureScheme(scheme)) FInsecureSeen = true;
}

int TSecureLockTracker::Level(const QUrl& pageUrl) const {
  if (pageUrl.scheme().toLower() != "https") return 0;
  return FInsecureSeen ? 1 : 6;
}
