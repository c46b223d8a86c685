#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

// What a page may ask to use. Script access to the clipboard is no request:
// it stays off.
enum class TPageFeature {
  Geolocation,
  Notifications,
  Camera,
  Microphone,
  CameraAndMicrophone,
  ScreenVideo,
  ScreenAudioVideo,
  MouseLock,
  // A zone whose policy is "query": the site's scripts, plugins and cookies
  // wait for the person's answer.
  Scripts,
  Plugins,
  Cookies,
};

// The language key ([PERMISSIONS]) that names what the feature lets a page do.
QString PageFeatureKey(TPageFeature feature);

// A page's request as the program sees it: the site (scheme, host and port
// of the asking page), the feature, and how to answer (true: allowed). An
// unanswered request stays denied. Only the first answer counts.
struct TPermissionRequest {
  QString Site;
  TPageFeature Feature = TPageFeature::Geolocation;
  // The user's answer: remembered for the site.
  std::function<void(bool allowed)> Answer;
  // The page that asked went away: it hears "denied", and the site is asked
  // again next time.
  std::function<void()> Dismiss;
};

// The answers the user gave, per site and feature, for this run only.
class TPermissionMemory {
 public:
  std::optional<bool> Answer(const QString& site, TPageFeature feature) const;
  void Remember(const QString& site, TPageFeature feature, bool allowed);
  void Clear() { FAnswers.clear(); }

 private:
  static QString Key(const QString& site, TPageFeature feature);

  QHash<QString, bool> FAnswers;
};

// The memory the whole process shares.
TPermissionMemory& PagePermissions();
