// How a file's content is overwritten, and the names and texts around it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cleanup/file_overwrite.h"
#include "cleanup/scramble.h"
#include "cleanup/status_format.h"
#include "cleanup/wipe_method.h"
#include "support/wait_for.h"

namespace {
using P = TPassPattern;

TEST(PassPlan, CountsPerMethodWithTheFinalFilesExtraPass) {
  struct TCase {
    const char* name;
    TWipeMethod method;
    bool finalFile;
    qsizetype passes;
  };
  for (const TCase& c : {TCase{"one pass", TWipeMethod::OnePass, false, 1},
                         TCase{"one pass, final file: no extra pass", TWipeMethod::OnePass, true, 1},
                         TCase{"three passes", TWipeMethod::ThreePasses, false, 3},
                         TCase{"three passes, final file", TWipeMethod::ThreePasses, true, 4},
                         TCase{"Gutmann", TWipeMethod::Gutmann, false, 35},
                         TCase{"Gutmann, final file", TWipeMethod::Gutmann, true, 36}}) {
    const QList<TPassPattern> plan = PassPlan(c.method, c.finalFile);
    EXPECT_EQ(plan.size(), c.passes) << c.name;
    if (c.finalFile) {
      EXPECT_EQ(plan.last(), P::Fill(0)) << c.name;
    }
  }
  EXPECT_EQ(PassPlan(TWipeMethod::ThreePasses, false), (QList<P>{P::Fill(0x00), P::Fill(0xFF), P::RandomBytes()}));
  EXPECT_EQ(WipeMethodFromOption(7), TWipeMethod::OnePass);
  EXPECT_EQ(WipeMethodFromOption(2), TWipeMethod::Gutmann);
}

TEST(PassPlan, GutmannFollowsHisTable) {
  const P r = P::RandomBytes();
  const QList<P> expected = {
      r, r, r, r,                                                                       // 0-3
      P::Fill(0x55), P::Fill(0xAA),                                                     // 4-5
      P::Triple(0x92, 0x49, 0x24), P::Triple(0x49, 0x24, 0x92), P::Triple(0x24, 0x92, 0x49),  // 6-8
      P::Fill(0x00), P::Fill(0x11), P::Fill(0x22), P::Fill(0x33), P::Fill(0x44), P::Fill(0x55),
      P::Fill(0x66), P::Fill(0x77), P::Fill(0x88), P::Fill(0x99), P::Fill(0xAA), P::Fill(0xBB),
      P::Fill(0xCC), P::Fill(0xDD), P::Fill(0xEE), P::Fill(0xFF),                       // 9-24
      P::Triple(0x92, 0x49, 0x24), P::Triple(0x49, 0x24, 0x92), P::Triple(0x24, 0x92, 0x49),  // 25-27
      P::Triple(0x6D, 0xB6, 0xDB), P::Triple(0xB6, 0xDB, 0x6D), P::Triple(0xDB, 0x6D, 0xB6),  // 28-30
      r, r, r, r,                                                                       // 31-34
  };
  EXPECT_EQ(PassPlan(TWipeMethod::Gutmann, false), expected);
}

// A file of the given size, overwritten by the method; its content after.
struct TOverwritten {
  bool Succeeded = false;
  QByteArray Content;
  qint64 ModifiedSeconds = 0;
};

TOverwritten OverwriteFile(qint64 size, TWipeMethod method, bool finalFile, bool stopRequested = false) {
  QTemporaryDir dir;
  const QString path = dir.filePath("file");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(size, 'x'));
  file.close();
  const std::atomic_bool stop = stopRequested;
  TOverwriter overwriter(method, stop);
  const int fd = open(QFile::encodeName(path).constData(), O_WRONLY);
  TOverwritten result;
  result.Succeeded = overwriter.Overwrite(fd, size, finalFile);
  struct stat info {};
  fstat(fd, &info);
  result.ModifiedSeconds = info.st_mtim.tv_sec;
  close(fd);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  result.Content = file.readAll();
  return result;
}

TEST(Overwrite, LastPassFillsTheWholeFileAndAFinalFileGrowsByAZeroByte) {
  // Larger than the buffer, so that the chunks and the pattern's run across
  // them count.
  const qint64 size = TOverwriter::kBufferSize * 2 + 1000;
  const TOverwritten zeros = OverwriteFile(size, TWipeMethod::OnePass, false);
  EXPECT_TRUE(zeros.Succeeded);
  EXPECT_EQ(zeros.Content, QByteArray(size, '\0'));
  EXPECT_EQ(zeros.ModifiedSeconds, WipedFileTime());

  const TOverwritten finalOnePass = OverwriteFile(1000, TWipeMethod::OnePass, true);
  EXPECT_EQ(finalOnePass.Content, QByteArray(1001, '\0'));

  const TOverwritten finalThree = OverwriteFile(size, TWipeMethod::ThreePasses, true);
  EXPECT_TRUE(finalThree.Succeeded);
  EXPECT_EQ(finalThree.Content, QByteArray(size + 1, '\0'));

  // The third pass is random: no trace of the content, nor of the passes before.
  const TOverwritten random = OverwriteFile(size, TWipeMethod::ThreePasses, false);
  EXPECT_EQ(random.Content.size(), size);
  EXPECT_FALSE(random.Content.contains(QByteArray(64, 'x')));
  EXPECT_FALSE(random.Content.contains(QByteArray(64, '\0')));
  EXPECT_FALSE(random.Content.contains(QByteArray(64, '\xFF')));
}

TEST(Overwrite, AStopFailsANormalFileButAFinalFileStillGetsItsLastPass) {
  const TOverwritten normal = OverwriteFile(5000, TWipeMethod::Gutmann, false, true);
  EXPECT_FALSE(normal.Succeeded);
  EXPECT_EQ(normal.Content, QByteArray(5000, 'x'));

  const TOverwritten finalFile = OverwriteFile(5000, TWipeMethod::Gutmann, true, true);
  EXPECT_TRUE(finalFile.Succeeded);
  EXPECT_EQ(finalFile.Content, QByteArray(5001, '\0'));
}

TEST(ScrambleName, EveryLetterBecomesALowerCaseLetterOthersStay) {
  const QString scrambled = ScrambleName("Abc_12.txt");
  EXPECT_TRUE(QRegularExpression("^[a-z]{3}_12\\.[a-z]{3}$").match(scrambled).hasMatch()) << scrambled.toStdString();
  int next = 0;
  EXPECT_EQ(ScrambleName("Zz-9", [&](int n) { return next++ % n; }), "ab-9");
  EXPECT_EQ(ScrambleName(QString::fromUtf8("é1")), QString::fromUtf8("é1"));
}

TEST(ApplyFormat, FillsPlacesInOrderAndRefusesAFormatThatDoesNotFit) {
  EXPECT_EQ(ApplyFormat("Step %d of %d: %s", {1, 3, "Cache"}), QString("Step 1 of 3: Cache"));
  EXPECT_EQ(ApplyFormat("100%% of %d", {4}), QString("100% of 4"));
  EXPECT_EQ(ApplyFormat("%d items", {}), std::nullopt);
  EXPECT_EQ(ApplyFormat("items", {4}), std::nullopt);
  EXPECT_EQ(ApplyFormat("%d items", {"many"}), std::nullopt);
  EXPECT_EQ(ApplyFormat("%x", {4}), std::nullopt);
  EXPECT_EQ(ApplyFormat("trailing %", {}), std::nullopt);
}
}  // namespace
