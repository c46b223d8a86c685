// A page's notification as the desktop's notification service receives it.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

#include "browsing/engine/qtwebengine/desktop_notifications.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {
// A notification service on the session bus that records what it is sent.
class TRecordingNotificationService : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() != "Notify") return false;
    Calls.append(message.arguments());
    connection.send(message.createReply(QVariant::fromValue(uint(Calls.size()))));
    return true;
  }

  QList<QVariantList> Calls;
};
}  // namespace

TEST(DesktopNotificationsTest, NotifyCarriesThePageTextsAsWritten) {
  const QDBusMessage call = NotifyCall("Build <1> & 2", "<b>done</b> & <img src=\"file:///x.png\"/>");
  EXPECT_EQ(call.type(), QDBusMessage::MethodCallMessage);
  EXPECT_EQ(call.service(), "org.freedesktop.Notifications");
  EXPECT_EQ(call.path(), "/org/freedesktop/Notifications");
  EXPECT_EQ(call.interface(), "org.freedesktop.Notifications");
  EXPECT_EQ(call.member(), "Notify");

  // Notify(app_name s, replaces_id u, app_icon s, summary s, body s,
  //        actions as, hints a{sv}, expire_timeout i)
  const QVariantList args = call.arguments();
  ASSERT_EQ(args.size(), 8);
  const QList<QMetaType> types = {QMetaType::fromType<QString>(),     QMetaType::fromType<uint>(),
                                  QMetaType::fromType<QString>(),     QMetaType::fromType<QString>(),
                                  QMetaType::fromType<QString>(),     QMetaType::fromType<QStringList>(),
                                  QMetaType::fromType<QVariantMap>(), QMetaType::fromType<int>()};
  for (int i = 0; i < args.size(); ++i) EXPECT_EQ(args[i].metaType(), types[i]) << "argument " << i;
  EXPECT_EQ(args[0].toString(), "Varkelion");
  EXPECT_EQ(args[1].toUInt(), 0u) << "a new notification, replacing none";
  EXPECT_EQ(args[3].toString(), "Build <1> & 2") << "the summary is plain text";
  EXPECT_EQ(args[4].toString(), "&lt;b&gt;done&lt;/b&gt; &amp; &lt;img src=&quot;file:///x.png&quot;/&gt;")
      << "the body is read as markup: the page's markup shows as text";
  EXPECT_EQ(args[7].toInt(), -1) << "the service decides how long it stays";
}

TEST(DesktopNotificationsTest, AnAllowedPageNotificationReachesTheService) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) GTEST_SKIP() << "no session bus";
  TRecordingNotificationService service;
  if (!bus.registerService("org.freedesktop.Notifications")) GTEST_SKIP() << "the desktop has its own service";
  ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/Notifications", &service));

  THttpTestServer server;
  server.AddPage("/notify.htm", "<html><body><script>"
                                "Notification.requestPermission().then(function(p){"
                                "var n = new Notification('Mail', {body: '<b>3</b> new'});"
                                "n.onshow = function(){document.title='shown';};});"
                                "</script></body></html>");
  InstallQtWebEngine();
  TQtWebBrowser control;
  QObject::connect(&control, &TWebBrowser::PermissionRequested,
                   [](const TPermissionRequest& request) { request.Answer(true); });
  control.resize(320, 240);
  control.show();
  control.Navigate(server.Url("/notify.htm"));
  ASSERT_TRUE(WaitFor([&] { return !service.Calls.isEmpty(); }));
  EXPECT_EQ(service.Calls[0].value(0).toString(), "Varkelion");
  EXPECT_EQ(service.Calls[0].value(3).toString(), "Mail");
  EXPECT_EQ(service.Calls[0].value(4).toString(), "&lt;b&gt;3&lt;/b&gt; new");
  EXPECT_TRUE(WaitFor([&] { return control.LocationName() == "shown"; })) << "the page hears it was shown";
  bus.unregisterObject("/org/freedesktop/Notifications");
  bus.unregisterService("org.freedesktop.Notifications");
}
