#include "browsing/engine/qtwebengine/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// The service's own choice of how long a notification stays.
constexpr int kDefaultTimeout = -1;
}  // namespace

// The service reads the body as markup (bold, links, images), the summary as
// plain text: the page's text goes into the body escaped, so it shows as
// written.
QDBusMessage NotifyCall(const QString& title, const QString& message) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  call << QStringLiteral("Varkelion")  // app_name
       << 0u                           // replaces_id: a new notification
       << QString()                    // app_icon
       << title                        // summary
       << message.toHtmlEscaped()      // body
       << QStringList()                // actions
       << QVariantMap()                // hints
       << kDefaultTimeout;             // expire_timeout
  return call;
}

void PresentNotification(std::unique_ptr<QWebEngineNotification> notification) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(NotifyCall(notification->title(), notification->message())));
  QWebEngineNotification* shown = notification.release();
  shown->setParent(watcher);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [shown](QDBusPendingCallWatcher* finished) {
    if (!finished->isError()) shown->show();
    finished->deleteLater();
  });
}
