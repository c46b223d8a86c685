#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;
class QLocalSocket;

// The channel through which a later start hands its address to the running
// browser. The running instance listens on a local socket named by its class
// name, in a folder only the user can reach; a forwarder sends one record and
// waits until the instance has handled it.
//
// The record: kind (32-bit, little endian: 1 open in a new tab, 2 open in the
// current tab), byte count (32-bit: the address's UTF-8 bytes plus the
// terminating zero; 0 when there is no address), then those bytes.

enum class TInstanceKind : quint32 { NewTab = 1, CurrentTab = 2 };

struct TInstanceRecord {
  TInstanceKind Kind = TInstanceKind::NewTab;
  QString Address;
  bool operator==(const TInstanceRecord&) const = default;
};

// Records longer than this are refused unread.
inline constexpr quint32 kMaxInstanceRecordBytes = 1 << 20;

QByteArray EncodeInstanceRecord(const TInstanceRecord& record);
// nullopt for a malformed record: short or trailing bytes, a byte count that
// disagrees with the data, a missing terminating zero, an unknown kind, or
// more than kMaxInstanceRecordBytes.
std::optional<TInstanceRecord> DecodeInstanceRecord(const QByteArray& bytes);

// The socket path of the channel named className, in the user's runtime
// folder (created, private to the user).
QString InstanceChannelPath(const QString& className);

class TInstanceChannel : public QObject {
  Q_OBJECT

 public:
  explicit TInstanceChannel(const QString& className, QObject* parent = nullptr);
  ~TInstanceChannel() override;

  // Starts listening. A channel left behind by an instance that is gone is
  // replaced; false when another live instance owns it or the socket cannot
  // be made.
  bool Listen();

 Q_SIGNALS:
  // A well-formed record from a process of the same user. Handlers run
  // before the forwarder gets its answer.
  void RequestReceived(const TInstanceRecord& record);

 private:
  void AcceptConnections();
  void ReadFrom(QLocalSocket* socket);
  QString FPath;
  QLocalServer* FServer;
};

// The forwarder's side.
enum class TForwardResult { Delivered, NoInstance, Failed };

// Whether a live instance listens on the channel.
bool InstanceRunning(const QString& className);

// Sends the record and waits (at most timeoutMs) until the instance has
// handled it.
TForwardResult SendToRunningInstance(const QString& className, const TInstanceRecord& record,
                                     int timeoutMs = 10000);
