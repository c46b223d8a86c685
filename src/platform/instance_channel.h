#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QTimer;

// The channel through which a later start hands its address to the running
// browser. The running instance listens on a local socket whose name is
// derived from its class name, in a folder only the user can reach; a forwarder sends one record and
// waits until the instance has handled it. A connection that has not sent
// a whole record within a few seconds is dropped, and only a few are served
// at once; the rest wait in the system's queue.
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

// The socket path of the channel named className: a short name derived
// from it in the user's runtime folder (created, private to the user), or
// in a private folder under the temporary folder when the runtime folder is
// missing, not private, or too long for a socket path. Empty when neither
// serves.
QString InstanceChannelPath(const QString& className);

// How a start's claim on the channel ended.
enum class TListenResult {
  Listening,        // this process now owns the channel
  InstanceRunning,  // a live instance owns it (or is too busy to answer at once)
  Unavailable,      // the channel cannot be made; said on standard error
};

class TInstanceChannel : public QObject {
  Q_OBJECT

 public:
  explicit TInstanceChannel(const QString& className, QObject* parent = nullptr);
  ~TInstanceChannel() override;

  // Looks for a live instance and, when there is none, replaces a channel
  // left behind by one that is gone and starts listening. The check and the
  // listen happen under a lock file beside the channel, so of several starts
  // at one moment exactly one listens and the others find it. Once
  // listening, the channel listens again (saying so on standard error)
  // whenever the server stops, as it does when it runs out of descriptors.
  TListenResult Listen();

 Q_SIGNALS:
  // A well-formed record from a process of the same user. Handlers run
  // before the forwarder gets its answer.
  void RequestReceived(const TInstanceRecord& record);

 private:
  TListenResult TakeChannel(QString& failure);
  void ListenAgainIfStopped();
  void AcceptConnections();
  void Serve(QLocalSocket* socket);
  void ReadFrom(QLocalSocket* socket);
  QString FClassName;
  QString FPath;
  QLocalServer* FServer;
  QTimer* FListenCheck;
  // Connections whose record has not been read yet.
  QSet<QLocalSocket*> FAwaitingRecord;
  int FOpenConnections = 0;
  bool FStopped = false;
};

// Whether a live instance seems to listen on the channel named className,
// asked with plain system calls so that it needs no application object: a
// connection that is made, or that waits in a busy instance's queue, says
// yes. Only a hint for choosing what to load: Listen makes the decision.
bool InstanceSeemsRunning(const QString& className);

// The forwarder's side.
enum class TForwardResult { Delivered, NoInstance, Failed };

// Sends the record and waits (at most timeoutMs) until the instance has
// handled it.
TForwardResult SendToRunningInstance(const QString& className, const TInstanceRecord& record,
                                     int timeoutMs = 10000);
