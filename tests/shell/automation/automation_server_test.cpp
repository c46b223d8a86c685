#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "shell/automation/automation_server.h"
#include "shell/startup/startup_state.h"
#include "util/errors.h"

namespace {
struct TOpenCall {
  QString Location;
  bool NewTab;
  bool OnUiThread;
  bool operator==(const TOpenCall&) const = default;
};

void PrintTo(const TOpenCall& call, std::ostream* out) {
  *out << call.Location.toStdString() << (call.NewTab ? " new" : " current") << (call.OnUiThread ? "" : " (other thread)");
}

class TFakeTarget : public TAutomationTarget {
 public:
  QString ActiveTitle() const override {
    if (Fails) throw EVarkelionError("the page is gone");
    return "Example — page";
  }
  QString ActiveUrl() const override { return "about:blank"; }
  quint32 Hwnd() const override { return 0x4200017; }
  void Open(const QString& location, bool newTab) override {
    Calls.push_back({location, newTab, QThread::currentThread() == QCoreApplication::instance()->thread()});
  }
  bool Fails = false;
  std::vector<TOpenCall> Calls;
};

// A client of its own on the session bus. Its calls run a local event loop,
// since the object answers on this same thread.
class TClient {
 public:
  explicit TClient(const QString& service)
      : FService(service), FConnection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client")) {}
  ~TClient() { QDBusConnection::disconnectFromBus("client"); }

  QDBusMessage Get(const QString& property) {
    return Call("org.freedesktop.DBus.Properties", "Get", {QString(kAutomationInterface), property});
  }
  QVariant Value(const QString& property) {
    const QDBusMessage reply = Get(property);
    return reply.arguments().isEmpty() ? QVariant() : reply.arguments()[0].value<QDBusVariant>().variant();
  }
  QDBusMessage Open(const QString& location, bool newTab) {
    return Call(kAutomationInterface, "Open", {location, newTab});
  }

 private:
  QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(FService, kAutomationObjectPath, interface, method);
    call.setArguments(arguments);
    return FConnection.call(call, QDBus::BlockWithGui);
  }
  QString FService;
  QDBusConnection FConnection;
};

class Automation : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
    StartupState() = TStartupState();
  }
};
}  // namespace

TEST_F(Automation, PropertiesAndOpenReachTheMainWindowOnTheUiThread) {
  TFakeTarget target;
  TVarkelionApp app;
  ASSERT_TRUE(app.PublishInstance(&target));
  TClient client(app.InstanceServiceName());
  EXPECT_EQ(client.Value("ActiveTitle").toString(), "Example — page");
  EXPECT_EQ(client.Value("ActiveUrl").toString(), "about:blank");
  const QVariant hwnd = client.Value("Hwnd");
  EXPECT_EQ(hwnd.metaType(), QMetaType::fromType<uint>());
  EXPECT_EQ(hwnd.toUInt(), 0x4200017u);
  EXPECT_EQ(client.Open("http://x/", true).type(), QDBusMessage::ReplyMessage);
  client.Open("http://y/", false);
  client.Open("", true);
  const std::vector<TOpenCall> expected{{"http://x/", true, true}, {"http://y/", false, true}, {"", true, true}};
  EXPECT_EQ(target.Calls, expected);
}

TEST_F(Automation, FailuresAndWrongCallsAreBusErrors) {
  TFakeTarget target;
  target.Fails = true;
  TVarkelionApp app;
  ASSERT_TRUE(app.PublishInstance(&target));
  TClient client(app.InstanceServiceName());
  const QDBusMessage failed = client.Get("ActiveTitle");
  EXPECT_EQ(failed.type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(failed.errorMessage(), "the page is gone");
  EXPECT_EQ(client.Get("Nothing").errorName(), "org.freedesktop.DBus.Error.UnknownProperty");
  EXPECT_EQ(client.Value("ActiveUrl").toString(), "about:blank") << "one failing property spoils no other";
}

TEST_F(Automation, BeforeTheMainWindowOpenIsPendingAndTheValuesEmpty) {
  TVarkelionApp app;
  ASSERT_TRUE(app.PublishInstance(nullptr));
  TClient client(app.InstanceServiceName());
  EXPECT_EQ(client.Value("ActiveTitle").toString(), "");
  EXPECT_EQ(client.Value("Hwnd").toUInt(), 0u);
  client.Open("http://early/", false);
  client.Open("http://later/", true);
  EXPECT_EQ(StartupState().TakePendingAddresses(), QStringList({"http://early/", "http://later/"}));

  TFakeTarget target;
  app.SetTarget(&target);
  client.Open("http://now/", true);
  EXPECT_EQ(target.Calls.size(), 1u);
}

TEST_F(Automation, EachInstanceHasItsOwnNameUntilWithdrawn) {
  TFakeTarget firstTarget, secondTarget;
  TVarkelionApp first, second;
  ASSERT_TRUE(first.PublishInstance(&firstTarget));
  ASSERT_TRUE(second.PublishInstance(&secondTarget));
  EXPECT_NE(first.InstanceServiceName(), second.InstanceServiceName());
  EXPECT_FALSE(first.OwnsWellKnownName() && second.OwnsWellKnownName());

  TClient(second.InstanceServiceName()).Open("http://second/", true);
  EXPECT_TRUE(firstTarget.Calls.empty());
  EXPECT_EQ(secondTarget.Calls.size(), 1u);

  const QString name = first.InstanceServiceName();
  first.WithdrawInstance();
  EXPECT_TRUE(first.InstanceServiceName().isEmpty());
  EXPECT_EQ(TClient(name).Open("http://gone/", true).errorName(), "org.freedesktop.DBus.Error.ServiceUnknown");
}

TEST_F(Automation, PlainBusToolsNeedNothingOfOurs) {
  const QString gdbus = QStandardPaths::findExecutable("gdbus");
  if (gdbus.isEmpty()) GTEST_SKIP() << "gdbus is not installed";
  TFakeTarget target;
  TVarkelionApp app;
  ASSERT_TRUE(app.PublishInstance(&target));
  const QStringList common{"call", "--session", "--dest", app.InstanceServiceName(), "--object-path", "/VarkelionApp",
                           "--method"};
  auto run = [&](const QStringList& arguments) {
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(gdbus, common + arguments);
    loop.exec();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  };
  run({"org.quandrell.Varkelion.IVarkelionApp.Open", "https://x/", "true"});
  EXPECT_EQ(target.Calls, std::vector<TOpenCall>({{"https://x/", true, true}}));
  EXPECT_EQ(run({"org.freedesktop.DBus.Properties.Get", "org.quandrell.Varkelion.IVarkelionApp", "Hwnd"}),
            "(<uint32 69206039>,)");
}
