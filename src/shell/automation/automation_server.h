#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>

// What the automation object reads and drives: the main window.
class TAutomationTarget {
 public:
  virtual ~TAutomationTarget() = default;
  // The active tab's document title, empty without a tab.
  virtual QString ActiveTitle() const = 0;
  // The active tab's current address, empty without a tab.
  virtual QString ActiveUrl() const = 0;
  // The main window's native window id (0 where the desktop has none).
  virtual quint32 Hwnd() const = 0;
  // Raises the window and opens location in a new tab (newTab) or the active
  // one; an empty location only raises the window.
  virtual void Open(const QString& location, bool newTab) = 0;
};

// The names on the session bus.
inline constexpr char kAutomationServiceName[] = "org.quandrell.Varkelion";  // the first browser's
inline constexpr char kAutomationInterface[] = "org.quandrell.Varkelion.IVarkelionApp";
inline constexpr char kAutomationObjectPath[] = "/VarkelionApp";

// The automation object on the session bus: interface IVarkelionApp with the
// read-only properties ActiveTitle (s), ActiveUrl (s), Hwnd (u) and the
// method Open(s Location, b New), reachable by any D-Bus client, e.g.
//
//   gdbus call --session --dest org.quandrell.Varkelion --object-path /VarkelionApp
//     --method org.quandrell.Varkelion.IVarkelionApp.Open "https://example.org/" true
//
// Each published instance has a bus connection of its own, owning a name
// unique to it (org.quandrell.Varkelion.i<pid>_<n>) and, when no other
// browser holds it yet, the well-known name. Calls run on the UI thread.
class TVarkelionApp : public QDBusVirtualObject {
  Q_OBJECT

 public:
  explicit TVarkelionApp(QObject* parent = nullptr);
  ~TVarkelionApp() override;  // withdraws the instance

  // Connects to the session bus, registers the object and takes the
  // instance's unique name, then tries the well-known name (never queued).
  // target may be null before the main window exists. False when there is
  // no session bus or the unique name could not be taken (the object then
  // stays unpublished; nothing is reported to the user).
  bool PublishInstance(TAutomationTarget* target);
  // Leaves the bus: names released, clients cut off. Safe to call twice.
  void WithdrawInstance();
  // The main window once it exists; null again before it is destroyed.
  void SetTarget(TAutomationTarget* target);

  // The instance's own bus name; empty while unpublished.
  QString InstanceServiceName() const { return FServiceName; }
  // Whether this instance holds kAutomationServiceName.
  bool OwnsWellKnownName() const { return FOwnsWellKnownName; }

  // The operations, as the bus calls them. Open stores the location as a
  // pending address while there is no target.
  QString ActiveTitle() const;
  QString ActiveUrl() const;
  quint32 Hwnd() const;
  void Open(const QString& location, bool newTab);

  // QDBusVirtualObject
  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  QDBusMessage AnswerMethod(const QDBusMessage& message);
  QDBusMessage AnswerProperties(const QDBusMessage& message);
  QDBusMessage PropertyValue(const QDBusMessage& message, const QString& name);
  TAutomationTarget* FTarget = nullptr;
  QString FConnectionName;
  QString FServiceName;
  bool FOwnsWellKnownName = false;
};
