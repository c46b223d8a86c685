/*
 * Settles a page's wish to use a feature, from memory where the user has already decided and
 * through a signal otherwise. RequestPermission looks in the process-wide memory first; on a miss
 * it emits PermissionRequested with two closures, and whichever of them runs first settles the
 * request. Answer stores the decision before applying it, while Dismiss applies a denial and
 * stores nothing.
 */
#include "browsing/engine/page_permissions.h"

#include "browsing/engine/web_browser.h"

QString PageFeatureKey(TPageFeature feature) {
  switch (feature) {
    case TPageFeature::Geolocation:
      return QStringLiteral("Geolocation");
    case TPageFeature::Notifications:
      return QStringLiteral("Notifications");
    case TPageFeature::Camera:
      return QStringLiteral("Camera");
    case TPageFeature::Microphone:
      return QStringLiteral("Microphone");
    case TPageFeature::CameraAndMicrophone:
      return QStringLiteral("CameraAndMicrophone");
    case TPageFeature::ScreenVideo:
      return QStringLiteral("ScreenVideo");
    case TPageFeature::ScreenAudioVideo:
      return QStringLiteral("ScreenAudioVideo");
    case TPageFeature::MouseLock:
      return QStringLiteral("MouseLock");
    case TPageFeature::Scripts:
      return QStringLiteral("Scripts");
    case TPageFeature::Plugins:
      return QStringLiteral("Plugins");
    case TPageFeature::Cookies:
      return QStringLiteral("Cookies");
  }
  // Reached only by a value outside the enumeration; with no default case, the compiler can warn
  // about an enumerator left out above.
  return QString();
}

// Sites are compared as the engine controls name them (scheme://host[:port],
// the host in lower case and in its ASCII form).
QString TPermissionMemory::Key(const QString& site, TPageFeature feature) {
  // The number holds no space, so the first space ends it and two different pairs cannot share a
  // key. Camera is 2, so its key is "2 " and then the site; CameraAndMicrophone is 4 and is
  // remembered apart from it.
  return QString::number(static_cast<int>(feature)) + QLatin1Char(' ') + site;
}

std::optional<bool> TPermissionMemory::Answer(const QString& site, TPageFeature feature) const {
  const auto it = FAnswers.constFind(Key(site, feature));
  if (it == FAnswers.constEnd()) return std::nullopt;
  return *it;
}

void TPermissionMemory::Remember(const QString& site, TPageFeature feature, bool allowed) {
  FAnswers.insert(Key(site, feature), allowed);
}

TPermissionMemory& PagePermissions() {
  static TPermissionMemory memory;
  return memory;
}

// A request answered before is answered again at once; a new one goes to the
// listeners, and the first answer given is remembered for the site.
void TWebBrowser::RequestPermission(const QString& site, TPageFeature feature, std::function<void(bool)> apply) {
  if (const std::optional<bool> known = PagePermissions().Answer(site, feature)) {
    apply(*known);
    return;
  }
  // Both closures, and every copy of the request, must see one flag, so it lives on the heap; a
  // bool captured by value would be separate in each.
  auto answered = std::make_shared<bool>(false);
  TPermissionRequest request;
  request.Site = site;
  request.Feature = feature;
  request.Answer = [site, feature, apply, answered](bool allowed) {
    // The exchange sets the flag and returns its old value, so a later call leaves before it can
    // overwrite the stored answer or run apply twice.
    if (std::exchange(*answered, true)) return;
    PagePermissions().Remember(site, feature, allowed);
    apply(allowed);
  };
  request.Dismiss = [apply, answered] {
    if (!std::exchange(*answered, true)) apply(false);
  };
  Q_EMIT PermissionRequested(request);
}
