#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/good_copies.h"

namespace {
class GoodCopiesTest : public ::testing::Test {
 protected:
  QString FilePath() const { return FDir.path() + "/last.dat"; }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Writes the file and keeps it as a good copy, secondsLater after the start.
  bool WriteAndKeep(const QByteArray& bytes, qint64 secondsLater) {
    Write(FilePath(), bytes);
    return KeepGoodCopy(FilePath(), FStart.addSecs(secondsLater));
  }
  QList<QByteArray> Copies() const {
    QList<QByteArray> copies;
    for (int number = 1; number <= kGoodCopyCount + 1; ++number)
      copies.append(Read(GoodCopyPath(FilePath(), number)));
    return copies;
  }

  QTemporaryDir FDir;
  const QDateTime FStart = QDateTime(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);
};

TEST_F(GoodCopiesTest, KeepsThreeCopiesRotatedAtMostOnceAMinute) {
  EXPECT_TRUE(WriteAndKeep("a", 0));
  EXPECT_FALSE(WriteAndKeep("b", 59)) << "the newest copy is not a minute old yet";
  EXPECT_EQ(Copies(), (QList<QByteArray>{"a", "<missing>", "<missing>", "<missing>"}));
  EXPECT_TRUE(WriteAndKeep("c", 60));
  EXPECT_TRUE(WriteAndKeep("d", 120));
  EXPECT_TRUE(WriteAndKeep("e", 180));
  EXPECT_EQ(Copies(), (QList<QByteArray>{"e", "d", "c", "<missing>"})) << "the oldest is dropped";
  EXPECT_TRUE(WriteAndKeep("f", -3600)) << "a copy stamped ahead of a clock set back counts as old";
  EXPECT_EQ(Copies().first(), "f");
}

TEST_F(GoodCopiesTest, RestoresFromTheNewestCopyThatIsStillGood) {
  WriteAndKeep("old", 0);
  WriteAndKeep("middle", 60);
  WriteAndKeep("bad", 120);
  Write(FilePath(), "");
  const auto isGood = [](const QString& copy) { return Read(copy) != "bad"; };
  EXPECT_EQ(RestoreFromGoodCopy(FilePath(), isGood), GoodCopyPath(FilePath(), 2));
  EXPECT_EQ(Read(FilePath()), "middle");
}

TEST_F(GoodCopiesTest, WithoutAGoodCopyTheFileIsLeftAsItIs) {
  Write(FilePath(), "damaged");
  EXPECT_EQ(RestoreFromGoodCopy(FilePath(), [](const QString&) { return true; }), QString()) << "no copies";
  WriteAndKeep("damaged too", 0);
  EXPECT_EQ(RestoreFromGoodCopy(FilePath(), [](const QString&) { return false; }), QString());
  EXPECT_EQ(Read(FilePath()), "damaged too");
}

TEST_F(GoodCopiesTest, AFileThatCannotBeReadMakesNoCopy) {
  EXPECT_FALSE(KeepGoodCopy(FilePath(), FStart));
  EXPECT_EQ(Copies().first(), "<missing>");
}
}  // namespace
