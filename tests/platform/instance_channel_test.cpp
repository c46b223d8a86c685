#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <future>

#include "platform/instance_channel.h"

namespace {
const QString kChannel = "{VarkelionTest-Channel}";

QByteArray Header(quint32 kind, quint32 count) {
  QByteArray bytes(8, Qt::Uninitialized);
  qToLittleEndian<quint32>(kind, bytes.data());
  qToLittleEndian<quint32>(count, bytes.data() + 4);
  return bytes;
}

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
  EXPECT_FALSE(InstanceRunning(kChannel));
  EXPECT_EQ(SendToRunningInstance(kChannel, {}), TForwardResult::NoInstance);

  TInstanceChannel channel(kChannel);
  ASSERT_TRUE(channel.Listen());
  QList<TInstanceRecord> received;
  QObject::connect(&channel, &TInstanceChannel::RequestReceived,
                   [&](const TInstanceRecord& record) { received << record; });

  EXPECT_EQ(Forward({TInstanceKind::NewTab, "a b"}), TForwardResult::Delivered);
  EXPECT_EQ(Forward({TInstanceKind::CurrentTab, ""}), TForwardResult::Delivered);
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[0], (TInstanceRecord{TInstanceKind::NewTab, "a b"}));
  EXPECT_EQ(received[1], (TInstanceRecord{TInstanceKind::CurrentTab, ""}));

  TInstanceChannel second(kChannel);
  EXPECT_FALSE(second.Listen()) << "a live instance keeps its channel";
}

TEST(InstanceChannel, ReplacesAChannelLeftBehind) {
  const QString path = InstanceChannelPath(kChannel);
  ASSERT_FALSE(path.isEmpty());
  QFile leftover(path);
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.close();

  TInstanceChannel channel(kChannel);
  EXPECT_TRUE(channel.Listen());
  EXPECT_TRUE(InstanceRunning(kChannel));
}

TEST(InstanceChannel, FolderIsPrivateToTheUser) {
  const QString path = InstanceChannelPath(kChannel);
  const QFileInfo folder(QFileInfo(path).path());
  EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
            QFile::Permissions());
}
