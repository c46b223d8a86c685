#include <gtest/gtest.h>

#include "browsing/engine/qtwebengine/secure_lock.h"

namespace {
struct TLockCase {
  const char* Name;
  const char* Page;
  std::vector<const char*> Requests;
  int Level;
};

TEST(SecureLockTracker, LevelFollowsThePageAndEveryRequestOfItsLoad) {
  const TLockCase cases[] = {
      {"http page", "http://a/", {"http://a/"}, 0},
      {"https page, https parts", "https://a/", {"https://a/", "https://b/x.png", "wss://a/s"}, 6},
      {"https page, an http image", "https://a/", {"https://a/", "http://b/x.png"}, 1},
      {"https page, an insecure socket", "https://a/", {"https://a/", "ws://a/s"}, 1},
      {"data and blob parts carry no network", "https://a/", {"data:image/png;base64,AA", "blob:https://a/1"}, 6},
      {"scheme letter case", "HTTPS://a/", {"HTTP://b/"}, 1},
  };
  for (const TLockCase& c : cases) {
    TSecureLockTracker tracker;
    tracker.StartLoad();
    for (const char* request : c.Requests) tracker.NoteRequest(QUrl(request));
    EXPECT_EQ(tracker.Level(QUrl(c.Page)), c.Level) << c.Name;
  }
}

TEST(SecureLockTracker, ANewLoadForgetsTheInsecurePartsOfTheLastOne) {
  TSecureLockTracker tracker;
  tracker.NoteRequest(QUrl("http://b/x.png"));
  tracker.StartLoad();
  tracker.NoteRequest(QUrl("https://a/"));
  EXPECT_EQ(tracker.Level(QUrl("https://a/")), 6);
}
}  // namespace
