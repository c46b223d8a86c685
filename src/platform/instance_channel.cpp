#include "platform/instance_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kHeaderBytes = 8;
constexpr char kHandled = 0;
constexpr char kDropped = 1;
constexpr int kConnectTimeoutMs = 1000;
// A forwarder writes its record as soon as it is connected.
constexpr int kRecordTimeoutMs = 3000;
// Connections served at once. While this many are open the rest wait in the
// system's queue instead of costing descriptors; the server itself holds at
// most a few more, accepted but not yet taken.
constexpr int kMaxOpenConnections = 32;
constexpr int kListenCheckMs = 1000;
// The channel's file name: hex digits of a hash of the class name, which
// itself is too long to leave room for a runtime folder's path.
constexpr int kChannelNameLength = 16;
constexpr qsizetype kMaxSocketPathBytes = sizeof(sockaddr_un::sun_path) - 1;

bool IsKnownKind(quint32 kind) {
  return kind == quint32(TInstanceKind::NewTab) || kind == quint32(TInstanceKind::CurrentTab);
}

quint32 ReadUInt32(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// A folder that exists, is no link, belongs to this user and that nobody
// else can enter.
bool IsPrivateFolder(const QByteArray& path) {
  struct stat info {};
  if (lstat(path.constData(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return false;
  if ((info.st_mode & 077) != 0 && chmod(path.constData(), 0700) != 0) return false;
  return true;
}

QString ChannelFolderIn(const QString& base) { return base + QStringLiteral("/varkelion"); }

bool HasRoomForChannelName(const QString& folder) {
  return QFile::encodeName(folder).size() + 1 + kChannelNameLength <= kMaxSocketPathBytes;
}

QString PrivateRuntimeFolder() {
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (base.isEmpty() || !IsPrivateFolder(QFile::encodeName(base)) || !HasRoomForChannelName(ChannelFolderIn(base))) {
    // Empty when the temporary folder named in the environment does not exist.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty()) return {};
    base = temp + QStringLiteral("/varkelion-%1").arg(geteuid());
  }
  const QString folder = ChannelFolderIn(base);
  if (!HasRoomForChannelName(folder)) return {};
  for (const QString& path : {base, folder}) {
    const QByteArray native = QFile::encodeName(path);
    mkdir(native.constData(), 0700);
    if (!IsPrivateFolder(native)) return {};
  }
  return folder;
}

bool PeerIsSameUser(const QLocalSocket* socket) {
  struct ucred credentials {};
  socklen_t size = sizeof credentials;
  if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
    return false;
  return credentials.uid == geteuid();
}

// An exclusive lock on the file for as long as the object lives; the
// system drops it when the process ends. Without a descriptor to spare the
// channel is taken unlocked, as it would be by a start on its own.
class TChannelLock {
 public:
  explicit TChannelLock(const QString& path)
      : FFile(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    while (FFile >= 0 && flock(FFile, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TChannelLock() {
    if (FFile >= 0) close(FFile);
  }
  TChannelLock(const TChannelLock&) = delete;
  TChannelLock& operator=(const TChannelLock&) = delete;

 private:
  int FFile;
};

enum class TProbe { Live, Absent, Unknown };

// A connection that is made, or that still waits in a busy instance's queue
// when the time is up, shows a live instance; a refused connection or a
// missing socket file shows none.
TProbe ProbeChannel(const QString& path, QString& failure) {
  QLocalSocket probe;
  probe.connectToServer(path);
  if (probe.waitForConnected(kConnectTimeoutMs) || probe.state() == QLocalSocket::ConnectingState)
    return TProbe::Live;
  if (probe.error() == QLocalSocket::ConnectionRefusedError || probe.error() == QLocalSocket::ServerNotFoundError)
    return TProbe::Absent;
  failure = path + QStringLiteral(": ") + probe.errorString();
  return TProbe::Unknown;
}

void Answer(QLocalSocket* socket, char answer) {
  socket->write(&answer, 1);
  socket->disconnectFromServer();
}
}  // namespace

QByteArray EncodeInstanceRecord(const TInstanceRecord& record) {
  QByteArray text = record.Address.toUtf8();
  const quint32 count = text.isEmpty() ? 0 : quint32(text.size() + 1);
  QByteArray bytes(kHeaderBytes, Qt::Uninitialized);
  qToLittleEndian<quint32>(quint32(record.Kind), bytes.data());
  qToLittleEndian<quint32>(count, bytes.data() + 4);
  if (count > 0) bytes += text + '\0';
  return bytes;
}

std::optional<TInstanceRecord> DecodeInstanceRecord(const QByteArray& bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  const quint32 kind = ReadUInt32(bytes, 0);
  const quint32 count = ReadUInt32(bytes, 4);
  if (!IsKnownKind(kind) || count > kMaxInstanceRecordBytes) return std::nullopt;
  if (quint64(bytes.size()) != kHeaderBytes + quint64(count)) return std::nullopt;
  if (count > 0 && bytes.back() != '\0') return std::nullopt;
  const QByteArray text = bytes.mid(kHeaderBytes, count > 0 ? int(count) - 1 : 0);
  return TInstanceRecord{TInstanceKind(kind), QString::fromUtf8(text)};
}

QString InstanceChannelPath(const QString& className) {
  const QString folder = PrivateRuntimeFolder();
  if (folder.isEmpty()) return {};
  const QByteArray hash = QCryptographicHash::hash(className.toUtf8(), QCryptographicHash::Sha256).toHex();
  return folder + '/' + QString::fromLatin1(hash.left(kChannelNameLength));
}

TInstanceChannel::TInstanceChannel(const QString& className, QObject* parent)
    : QObject(parent), FClassName(className), FServer(new QLocalServer(this)), FListenCheck(new QTimer(this)) {
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  FServer->setMaxPendingConnections(1);
  connect(FServer, &QLocalServer::newConnection, this, &TInstanceChannel::AcceptConnections);
  FListenCheck->setInterval(kListenCheckMs);
  connect(FListenCheck, &QTimer::timeout, this, &TInstanceChannel::ListenAgainIfStopped);
}

TInstanceChannel::~TInstanceChannel() { FServer->close(); }

TListenResult TInstanceChannel::Listen() {
  FPath = InstanceChannelPath(FClassName);
  QString failure = QStringLiteral("no private folder leaves room for a socket path of at most %1 bytes")
                        .arg(kMaxSocketPathBytes);
  const TListenResult result = FPath.isEmpty() ? TListenResult::Unavailable : TakeChannel(failure);
  if (result == TListenResult::Listening) FListenCheck->start();
  if (result == TListenResult::Unavailable)
    std::fprintf(stderr,
                 "varkelion: the channel for later starts cannot be made (%s); each later start will open a "
                 "browser of its own.\n",
                 qUtf8Printable(failure));
  return result;
}

TListenResult TInstanceChannel::TakeChannel(QString& failure) {
  const TChannelLock lock(FPath + QStringLiteral(".lock"));
  switch (ProbeChannel(FPath, failure)) {
    case TProbe::Live:
      return TListenResult::InstanceRunning;
    case TProbe::Unknown:
      return TListenResult::Unavailable;
    case TProbe::Absent:
      break;
  }
  // Nobody answers on a socket file left behind by an instance that is gone.
  QLocalServer::removeServer(FPath);
  if (FServer->listen(FPath)) return TListenResult::Listening;
  failure = FPath + QStringLiteral(": ") + FServer->errorString();
  return TListenResult::Unavailable;
}

// The server closes itself, and removes its socket file, when it cannot
// accept a connection; until it listens again every start would become a
// browser of its own.
void TInstanceChannel::ListenAgainIfStopped() {
  if (FServer->isListening()) return;
  if (!FStopped)
    std::fprintf(stderr, "varkelion: the channel for later starts stopped listening (%s); listening again.\n",
                 qUtf8Printable(FServer->errorString()));
  FStopped = true;
  QString failure;
  switch (TakeChannel(failure)) {
    case TListenResult::Listening:
      FStopped = false;
      std::fprintf(stderr, "varkelion: the channel for later starts listens again.\n");
      break;
    case TListenResult::InstanceRunning:
      FListenCheck->stop();
      std::fprintf(stderr, "varkelion: another browser has taken the channel; later starts go to it.\n");
      break;
    case TListenResult::Unavailable:
      break;
  }
}

void TInstanceChannel::AcceptConnections() {
  while (FOpenConnections < kMaxOpenConnections) {
    QLocalSocket* socket = FServer->nextPendingConnection();
    if (!socket) return;
    Serve(socket);
  }
}

void TInstanceChannel::Serve(QLocalSocket* socket) {
  ++FOpenConnections;
  connect(socket, &QObject::destroyed, this, [this, socket] {
    FAwaitingRecord.remove(socket);
    --FOpenConnections;
    AcceptConnections();
  });
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  if (!PeerIsSameUser(socket)) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  FAwaitingRecord.insert(socket);
  connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
  QTimer::singleShot(kRecordTimeoutMs, socket, [this, socket] {
    ReadFrom(socket);
    if (FAwaitingRecord.remove(socket)) Answer(socket, kDropped);
  });
  ReadFrom(socket);
}

void TInstanceChannel::ReadFrom(QLocalSocket* socket) {
  if (!FAwaitingRecord.contains(socket) || socket->bytesAvailable() < kHeaderBytes) return;
  const QByteArray header = socket->peek(kHeaderBytes);
  const quint32 count = ReadUInt32(header, 4);
  if (count <= kMaxInstanceRecordBytes && socket->bytesAvailable() < kHeaderBytes + qint64(count)) return;
  // No longer awaited before the handlers run: one that waits in a dialog
  // must not have the connection dropped as slow.
  FAwaitingRecord.remove(socket);
  if (count > kMaxInstanceRecordBytes) {
    Answer(socket, kDropped);
    return;
  }
  const auto record = DecodeInstanceRecord(socket->read(kHeaderBytes + count));
  // A handler that waits in a dialog runs the event loop, where a forwarder
  // that gave up meanwhile takes its connection with it.
  const QPointer<QLocalSocket> alive(socket);
  if (record) Q_EMIT RequestReceived(*record);
  if (alive) Answer(socket, record ? kHandled : kDropped);
}

bool InstanceSeemsRunning(const QString& className) {
  const QByteArray path = QFile::encodeName(InstanceChannelPath(className));
  if (path.isEmpty()) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int socketFile = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socketFile < 0) return false;
  const bool answers = ::connect(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                       errno == EAGAIN || errno == EINPROGRESS;
  close(socketFile);
  return answers;
}

TForwardResult SendToRunningInstance(const QString& className, const TInstanceRecord& record,
                                     int timeoutMs) {
  const QString path = InstanceChannelPath(className);
  if (path.isEmpty()) return TForwardResult::NoInstance;
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return TForwardResult::NoInstance;
  socket.write(EncodeInstanceRecord(record));
  if (!socket.waitForBytesWritten(timeoutMs) || !socket.waitForReadyRead(timeoutMs))
    return TForwardResult::Failed;
  return socket.read(1) == QByteArray(1, kHandled) ? TForwardResult::Delivered : TForwardResult::Failed;
}
