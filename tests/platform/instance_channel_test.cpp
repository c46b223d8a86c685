#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <cstring>
#include <future>
#include <latch>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/instance_channel.h"
#include "support/wait_for.h"

namespace {
const QString kChannel = "{VarkelionTest-Channel}";

QByteArray Header(quint32 kind, quint32 count) {
  QByteArray bytes(8, Qt::Uninitialized);
  qToLittleEndian<quint32>(kind, bytes.data());
  qToLittleEndian<quint32>(count, bytes.data() + 4);
  return bytes;
}

// Connects a client end made without Qt to the channel.
bool ConnectToChannel(int end) {
  const QByteArray path = QFile::encodeName(InstanceChannelPath(kChannel));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  return connect(end, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// A client end connected to the channel; -1 when the system refuses one (no
// descriptor to spare, or the queue is full).
int ConnectRaw() {
  const int end = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (end < 0) return -1;
  if (ConnectToChannel(end)) return end;
  close(end);
  return -1;
}

// Adds what has arrived on the client end to received; true once the
// channel has closed the connection.
bool ClosedByChannel(int end, QByteArray& received) {
  char buffer[64];
  for (;;) {
    const ssize_t count = read(end, buffer, sizeof buffer);
    if (count <= 0) return count == 0;
    received.append(buffer, count);
  }
}

int OpenDescriptors() {
  return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// Leaves the process room for only this many descriptors more than it has
// open now, until destroyed.
class TDescriptorLimit {
 public:
  explicit TDescriptorLimit(int room) {
    getrlimit(RLIMIT_NOFILE, &FSaved);
    rlimit low = FSaved;
    low.rlim_cur = rlim_t(OpenDescriptors() + room);
    setrlimit(RLIMIT_NOFILE, &low);
  }
  ~TDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &FSaved); }

 private:
  rlimit FSaved{};
};

// Runs the event loop until the forwarder, working on another thread, is done.
TForwardResult Forward(const TInstanceRecord& record) {
  auto result = std::async(std::launch::async, [&] { return SendToRunningInstance(kChannel, record, 5000); });
  QElapsedTimer clock;
  clock.start();
  while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && clock.elapsed() < 10000)
    QCoreApplication::processEvents();
  return result.get();
}
}  // namespace

TEST(InstanceRecord, RoundTripsAndRefusesMalformedRecords) {
  const TInstanceRecord record{TInstanceKind::CurrentTab, QString::fromUtf8("http://exämple.org/a b")};
  EXPECT_EQ(DecodeInstanceRecord(EncodeInstanceRecord(record)), record);
  EXPECT_EQ(EncodeInstanceRecord({TInstanceKind::NewTab, ""}), Header(1, 0));
  EXPECT_EQ(DecodeInstanceRecord(Header(1, 0)), (TInstanceRecord{TInstanceKind::NewTab, ""}));

  const struct {
    const char* name;
    QByteArray bytes;
  } malformed[] = {
      {"short header", Header(1, 0).left(6)},
      {"unknown kind", Header(3, 2) + "a" + '\0'},
      {"count larger than data", Header(1, 5) + "ab" + '\0'},
      {"trailing bytes", Header(1, 2) + "a" + '\0' + "zz"},
      {"no terminating zero", Header(1, 2) + "ab"},
      {"oversized", Header(1, kMaxInstanceRecordBytes + 1)},
  };
  for (const auto& c : malformed) EXPECT_FALSE(DecodeInstanceRecord(c.bytes)) << c.name;
}

TEST(InstanceChannel, ForwardsRecordsAndAnswersAfterHandling) {
  EXPECT_EQ(SendToRunningInstance(kChannel, {}), TForwardResult::NoInstance);
  EXPECT_FALSE(InstanceSeemsRunning(kChannel));

  TInstanceChannel channel(kChannel);
  ASSERT_EQ(channel.Listen(), TListenResult::Listening);
  EXPECT_TRUE(InstanceSeemsRunning(kChannel));
  QList<TInstanceRecord> received;
  QObject::connect(&channel, &TInstanceChannel::RequestReceived,
                   [&](const TInstanceRecord& record) { received << record; });

  EXPECT_EQ(Forward({TInstanceKind::NewTab, "a b"}), TForwardResult::Delivered);
  EXPECT_EQ(Forward({TInstanceKind::CurrentTab, ""}), TForwardResult::Delivered);
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[0], (TInstanceRecord{TInstanceKind::NewTab, "a b"}));
  EXPECT_EQ(received[1], (TInstanceRecord{TInstanceKind::CurrentTab, ""}));

  TInstanceChannel second(kChannel);
  EXPECT_EQ(second.Listen(), TListenResult::InstanceRunning) << "a live instance keeps its channel";
}

TEST(InstanceChannel, ReplacesAChannelLeftBehind) {
  const QString path = InstanceChannelPath(kChannel);
  ASSERT_FALSE(path.isEmpty());
  QFile leftover(path);
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.close();
  EXPECT_FALSE(InstanceSeemsRunning(kChannel)) << "nobody answers on a file left behind";

  TInstanceChannel channel(kChannel);
  EXPECT_EQ(channel.Listen(), TListenResult::Listening);
  EXPECT_EQ(Forward({}), TForwardResult::Delivered);
}

TEST(InstanceChannel, FolderIsPrivateToTheUser) {
  const QString path = InstanceChannelPath(kChannel);
  const QFileInfo folder(QFileInfo(path).path());
  EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
            QFile::Permissions());
}

TEST(InstanceChannel, OfSeveralStartsAtOnceExactlyOneListensAndTheOthersFindIt) {
  constexpr int kStarts = 8;
  // The moment in which two starts both find no channel is short: several rounds.
  for (int round = 0; round < 5; ++round) {
    std::latch ready(kStarts), done(kStarts);
    std::vector<TListenResult> results(kStarts);
    std::vector<std::unique_ptr<QThread>> starts;
    for (int i = 0; i < kStarts; ++i) {
      starts.emplace_back(QThread::create([&, i] {
        TInstanceChannel channel(kChannel);
        ready.arrive_and_wait();
        results[i] = channel.Listen();
        done.arrive_and_wait();
      }));
      starts.back()->start();
    }
    for (auto& start : starts) ASSERT_TRUE(start->wait(20000));
    EXPECT_EQ(std::count(results.begin(), results.end(), TListenResult::Listening), 1) << "round " << round;
    EXPECT_EQ(std::count(results.begin(), results.end(), TListenResult::InstanceRunning), kStarts - 1)
        << "round " << round;
  }
}

TEST(InstanceChannel, DropsAConnectionThatSendsNoWholeRecordWithinSeconds) {
  TInstanceChannel channel(kChannel);
  ASSERT_EQ(channel.Listen(), TListenResult::Listening);
  const int idle = ConnectRaw();
  const int halfSent = ConnectRaw();
  ASSERT_GE(idle, 0);
  ASSERT_GE(halfSent, 0);
  const QByteArray record = EncodeInstanceRecord({TInstanceKind::NewTab, "http://x/"});
  ASSERT_EQ(write(halfSent, record.constData(), size_t(record.size() / 2)), record.size() / 2);

  QByteArray toIdle, toHalfSent;
  EXPECT_TRUE(WaitFor([&] { return ClosedByChannel(idle, toIdle) && ClosedByChannel(halfSent, toHalfSent); }, 10000));
  EXPECT_EQ(toHalfSent, QByteArray(1, 1)) << "answered as dropped";
  close(idle);
  close(halfSent);
  EXPECT_EQ(Forward({TInstanceKind::NewTab, "http://y/"}), TForwardResult::Delivered);
}

// A handler that waits in a dialog runs the event loop; a forwarder that
// gives up meanwhile takes its connection with it, and the channel answers
// no connection that is gone.
TEST(InstanceChannel, AForwarderThatLeavesWhileItsRecordIsHandledIsNotAnswered) {
  TInstanceChannel channel(kChannel);
  ASSERT_EQ(channel.Listen(), TListenResult::Listening);
  const int end = ConnectRaw();
  ASSERT_GE(end, 0);
  int handled = 0;
  QObject::connect(&channel, &TInstanceChannel::RequestReceived, [&](const TInstanceRecord&) {
    if (++handled > 1) return;
    close(end);
    WaitFor([] { return false; }, 500);
  });
  const QByteArray record = EncodeInstanceRecord({TInstanceKind::NewTab, "http://x/"});
  ASSERT_EQ(write(end, record.constData(), size_t(record.size())), record.size());
  ASSERT_TRUE(WaitFor([&] { return handled == 1; }, 5000));
  EXPECT_EQ(Forward({TInstanceKind::NewTab, "http://y/"}), TForwardResult::Delivered);
}

TEST(InstanceChannel, ManyIdleConnectionsWithFewDescriptorsLeaveTheChannelWithItsInstance) {
  TInstanceChannel channel(kChannel);
  ASSERT_EQ(channel.Listen(), TListenResult::Listening);
  std::vector<int> idle;
  {
    // Room for every client end, but not for the channel's end of each too.
    TDescriptorLimit limit(260);
    // Connects until the system's queue stays full.
    for (int refused = 0; refused < 20 && idle.size() < 250;) {
      const int end = ConnectRaw();
      if (end >= 0) {
        idle.push_back(end);
        refused = 0;
      } else {
        ++refused;
        QCoreApplication::processEvents();
      }
    }
    EXPECT_TRUE(InstanceSeemsRunning(kChannel)) << "a busy instance still seems to run";
    TInstanceChannel later(kChannel);
    EXPECT_EQ(later.Listen(), TListenResult::InstanceRunning) << "a busy instance keeps its channel";
  }
  for (const int end : idle) close(end);
  WaitFor([] { return false; }, 500);
  EXPECT_EQ(Forward({TInstanceKind::NewTab, "http://x/"}), TForwardResult::Delivered);
}

TEST(InstanceChannel, ListensAgainAfterADescriptorShortageHasStoppedIt) {
  TInstanceChannel channel(kChannel);
  ASSERT_EQ(channel.Listen(), TListenResult::Listening);
  const QString path = InstanceChannelPath(kChannel);
  {
    TDescriptorLimit limit(4);
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    std::vector<int> fillers;
    for (int filler; (filler = dup(client)) >= 0;) fillers.push_back(filler);
    ASSERT_TRUE(ConnectToChannel(client));
    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(path); }, 5000)) << "the server has given up its socket";
    for (const int filler : fillers) close(filler);
    close(client);
  }
  EXPECT_TRUE(WaitFor([&] { return QFile::exists(path); }, 5000));
  EXPECT_EQ(Forward({TInstanceKind::NewTab, "http://x/"}), TForwardResult::Delivered);
}

TEST(InstanceChannel, WorksUnderALongRuntimeFolderAndSaysWhenItCannotBeMade) {
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedTemp = qgetenv("TMPDIR");
  const QTemporaryDir root;
  const QString tooLong = root.path() + '/' + QString(200, 't');
  QDir().mkpath(tooLong);
  const auto privateFolderOfLength = [&](int length) {
    const QString folder = root.path() + '/' + QString(length - root.path().size() - 1, 'r');
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
  };
  const struct {
    const char* name;
    int runtimeLength;
    QString temp;
    TListenResult result;
  } cases[] = {
      {"a long runtime folder", 75, root.path(), TListenResult::Listening},
      {"a runtime folder too long for any socket path", 200, root.path(), TListenResult::Listening},
      {"runtime and temporary folders both too long", 200, tooLong, TListenResult::Unavailable},
  };
  for (const auto& c : cases) {
    qputenv("XDG_RUNTIME_DIR", privateFolderOfLength(c.runtimeLength).toUtf8());
    qputenv("TMPDIR", c.temp.toUtf8());
    TInstanceChannel channel(kChannel);
    testing::internal::CaptureStderr();
    EXPECT_EQ(channel.Listen(), c.result) << c.name;
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.result == TListenResult::Listening) {
      EXPECT_EQ(said, "") << c.name;
      EXPECT_EQ(Forward({TInstanceKind::NewTab, "http://x/"}), TForwardResult::Delivered) << c.name;
    } else {
      EXPECT_NE(said.find("cannot be made"), std::string::npos) << c.name << ": " << said;
    }
  }
  for (const auto& [name, saved] : {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"TMPDIR", savedTemp}})
    saved.isNull() ? qunsetenv(name) : qputenv(name, saved);
}
