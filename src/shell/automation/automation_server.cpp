/*
 * Serves the automation object by reading and answering raw D-Bus messages. Publishing opens a
 * connection, registers the object and claims its names; after that handleMessage receives the
 * calls, picks the method or the properties branch by interface, and sends the reply that branch
 * built. The getters and Open forward to FTarget, which may be null and is tested on each use. A
 * non-empty FConnectionName marks an open connection that WithdrawInstance has to close.
 */
#include "shell/automation/automation_server.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <exception>

#include "shell/startup/startup_state.h"

namespace {
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Our interface only: the bus library describes the standard ones
// (Introspectable, Properties, Peer) itself.
const char kIntrospection[] = R"(  <interface name="org.quandrell.Varkelion.IVarkelionApp">
    <property name="ActiveTitle" type="s" access="read"/>
    <property name="ActiveUrl" type="s" access="read"/>
    <property name="Hwnd" type="u" access="read"/>
    <method name="Open">
      <arg name="Location" type="s" direction="in"/>
      <arg name="New" type="b" direction="in"/>
    </method>
  </interface>
)";

QString Interface() { return QString::fromLatin1(kAutomationInterface); }

// Every published instance in this process needs its own connection name.
QString NextConnectionName(int& serial) {
  // Raised before use, so the first connection ends in 1 and InstanceName, called later with the
  // same counter, carries the same number.
  serial += 1;
  return QStringLiteral("varkelion-automation-%1").arg(serial);
}

// Process 4711 with serial 2 gives org.quandrell.Varkelion.i4711_2. The letter before the process
// id is needed because a part of a bus name may not begin with a digit.
QString InstanceName(int serial) {
  return QStringLiteral("%1.i%2_%3")
      .arg(QString::fromLatin1(kAutomationServiceName))
      .arg(QCoreApplication::applicationPid())
      .arg(serial);
}

// Without queueing, a name held elsewhere is refused at once rather than granted later, so only
// ServiceRegistered counts as success. An invalid reply counts as failure too.
bool TakeName(QDBusConnection& connection, const QString& name) {
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = connection.interface()->registerService(
      name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
  return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

QDBusMessage InvalidArguments(const QDBusMessage& message, const QString& text) {
  return message.createErrorReply(QDBusError::InvalidArgs, text);
}

QDBusMessage Failure(const QDBusMessage& message, const std::exception& error) {
  return message.createErrorReply(QDBusError::Failed, QString::fromUtf8(error.what()));
}
}  // namespace

TVarkelionApp::TVarkelionApp(QObject* parent) : QDBusVirtualObject(parent) {}

TVarkelionApp::~TVarkelionApp() { WithdrawInstance(); }

bool TVarkelionApp::PublishInstance(TAutomationTarget* target) {
  // Only one connection name is remembered, so an earlier connection has to be closed before it is
  // overwritten.
  WithdrawInstance();
  FTarget = target;
  static int serial = 0;
  FConnectionName = NextConnectionName(serial);
  QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, FConnectionName);
  const QString name = InstanceName(serial);
  // The order matters: the bus can be asked for a name only on a live connection, and the object
  // is registered first so that a client who finds the name also finds the object.
  if (!connection.isConnected() || !connection.registerVirtualObject(QString::fromLatin1(kAutomationObjectPath), this) ||
      !TakeName(connection, name)) {
    WithdrawInstance();
    return false;
  }
  FServiceName = name;
  // Failing to get the shared name is no error; the instance stays reachable under its unique one.
  FOwnsWellKnownName = TakeName(connection, QString::fromLatin1(kAutomationServiceName));
  return true;
}

void TVarkelionApp::WithdrawInstance() {
  // An empty name means there is nothing to undo, which makes repeated calls and the destructor's
  // call harmless. FTarget is kept on withdrawal.
  if (FConnectionName.isEmpty()) return;
  // This temporary refers to the open connection by name and is gone before the disconnect on the
  // next line.
  QDBusConnection(FConnectionName).unregisterObject(QString::fromLatin1(kAutomationObjectPath));
  QDBusConnection::disconnectFromBus(FConnectionName);
  FConnectionName.clear();
  FServiceName.clear();
  FOwnsWellKnownName = false;
}

void TVarkelionApp::SetTarget(TAutomationTarget* target) { FTarget = target; }

QString TVarkelionApp::ActiveTitle() const { return FTarget ? FTarget->ActiveTitle() : QString(); }

QString TVarkelionApp::ActiveUrl() const { return FTarget ? FTarget->ActiveUrl() : QString(); }

quint32 TVarkelionApp::Hwnd() const { return FTarget ? FTarget->Hwnd() : 0; }

// Without a target only the location is kept; newTab is not passed on.
void TVarkelionApp::Open(const QString& location, bool newTab) {
  if (FTarget)
    FTarget->Open(location, newTab);
  else
    StartupState().StorePendingAddress(location);
}

QString TVarkelionApp::introspect(const QString&) const { return QString::fromLatin1(kIntrospection); }

bool TVarkelionApp::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  // Returning false leaves the message to Qt's own D-Bus handling.
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  QDBusMessage reply;
  // D-Bus lets a method call omit its interface, so an empty one is treated as ours and goes to
  // AnswerMethod.
  if (message.interface() == kPropertiesInterface)
    reply = AnswerProperties(message);
  else if (message.interface() == Interface() || message.interface().isEmpty())
    reply = AnswerMethod(message);
  else
    return false;
  // A default-built message is invalid; AnswerMethod returns one for a member it does not know.
  if (reply.type() == QDBusMessage::InvalidMessage) return false;
  connection.send(reply);
  return true;
}

QDBusMessage TVarkelionApp::AnswerMethod(const QDBusMessage& message) {
  if (message.member() != QLatin1String("Open")) return {};
  // The signature check guarantees two arguments, so the indexes 0 and 1 below exist. A call with
  // only a location ("s") gets an error reply.
  if (message.signature() != QLatin1String("sb"))
    return InvalidArguments(message, QStringLiteral("Open takes a location (s) and a new-tab flag (b)"));
  const QList<QVariant> arguments = message.arguments();
  // Exceptions from the target become error replies here instead of passing up through Qt's
  // message dispatch.
  try {
    Open(arguments[0].toString(), arguments[1].toBool());
  } catch (const std::exception& error) {
    return Failure(message, error);
  }
  return message.createReply();
}

QDBusMessage TVarkelionApp::AnswerProperties(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  const QString member = message.member();
  // The interface name comes first in Get, GetAll and Set alike, so it is checked once for all
  // three, after the test that there is a first argument.
  if (arguments.isEmpty() || arguments[0].toString() != Interface())
    return InvalidArguments(message, QStringLiteral("No such interface"));
  if (member == QLatin1String("Get") && message.signature() == QLatin1String("ss"))
    return PropertyValue(message, arguments[1].toString());
  if (member == QLatin1String("GetAll") && message.signature() == QLatin1String("s")) {
    // One failing getter fails the whole GetAll; no partial map is sent.
    try {
      const QVariantMap values{{QStringLiteral("ActiveTitle"), ActiveTitle()},
                               {QStringLiteral("ActiveUrl"), ActiveUrl()},
                               {QStringLiteral("Hwnd"), Hwnd()}};
      return message.createReply(values);
    } catch (const std::exception& error) {
      return Failure(message, error);
    }
  }
  if (member == QLatin1String("Set"))
    return message.createErrorReply(QDBusError::PropertyReadOnly, QStringLiteral("The properties are read-only"));
  return InvalidArguments(message, QStringLiteral("Unknown call of the properties interface"));
}

QDBusMessage TVarkelionApp::PropertyValue(const QDBusMessage& message, const QString& name) {
  QVariant value;
  try {
    if (name == QLatin1String("ActiveTitle"))
      value = ActiveTitle();
    else if (name == QLatin1String("ActiveUrl"))
      value = ActiveUrl();
    else if (name == QLatin1String("Hwnd"))
      value = Hwnd();
    else
      return message.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("No property ") + name);
  } catch (const std::exception& error) {
    return Failure(message, error);
  }
  // Get must answer with a D-Bus variant. Without the QDBusVariant wrapper the value would go out
  // as a plain string or number.
  return message.createReply(QVariant::fromValue(QDBusVariant(value)));
}
