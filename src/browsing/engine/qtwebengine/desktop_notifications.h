#pragma once

#include <QWebEngineNotification>
#include <memory>

class QDBusMessage;
class QString;

// Page notifications go to the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Where there is none,
// they are not shown.

// The service's Notify call for a notification with this title and text.
QDBusMessage NotifyCall(const QString& title, const QString& message);

// The profile's notification presenter: sends the call, and tells the page
// its notification is shown once the service has taken it.
void PresentNotification(std::unique_ptr<QWebEngineNotification> notification);
