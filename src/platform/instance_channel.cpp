#include "platform/instance_channel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kHeaderBytes = 8;
constexpr char kHandled = 0;
constexpr char kDropped = 1;
constexpr int kConnectTimeoutMs = 1000;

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

QString PrivateRuntimeFolder() {
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (base.isEmpty() || !IsPrivateFolder(QFile::encodeName(base)))
    base = QDir::tempPath() + QStringLiteral("/varkelion-%1").arg(geteuid());
  const QString folder = base + QStringLiteral("/varkelion");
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
  return folder.isEmpty() ? QString() : folder + '/' + className;
}

TInstanceChannel::TInstanceChannel(const QString& className, QObject* parent)
    : QObject(parent), FPath(InstanceChannelPath(className)), FServer(new QLocalServer(this)) {
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  connect(FServer, &QLocalServer::newConnection, this, &TInstanceChannel::AcceptConnections);
}

TInstanceChannel::~TInstanceChannel() { FServer->close(); }

bool TInstanceChannel::Listen() {
  if (FPath.isEmpty()) return false;
  // A socket file that nobody answers on is left behind by an instance that
  // is gone; listening would otherwise take the channel of a live one.
  QLocalSocket probe;
  probe.connectToServer(FPath);
  if (probe.waitForConnected(kConnectTimeoutMs)) return false;
  QLocalServer::removeServer(FPath);
  return FServer->listen(FPath);
}

void TInstanceChannel::AcceptConnections() {
  while (QLocalSocket* socket = FServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsSameUser(socket)) {
      socket->abort();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
    ReadFrom(socket);
  }
}

void TInstanceChannel::ReadFrom(QLocalSocket* socket) {
  if (socket->bytesAvailable() < kHeaderBytes) return;
  const QByteArray header = socket->peek(kHeaderBytes);
  const quint32 count = ReadUInt32(header, 4);
  if (count > kMaxInstanceRecordBytes) {
    socket->write(&kDropped, 1);
    socket->disconnectFromServer();
    return;
  }
  if (socket->bytesAvailable() < kHeaderBytes + qint64(count)) return;
  const auto record = DecodeInstanceRecord(socket->read(kHeaderBytes + count));
  if (record) Q_EMIT RequestReceived(*record);
  socket->write(record ? &kHandled : &kDropped, 1);
  socket->disconnectFromServer();
}

bool InstanceRunning(const QString& className) {
  const QString path = InstanceChannelPath(className);
  if (path.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(path);
  return socket.waitForConnected(kConnectTimeoutMs);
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
