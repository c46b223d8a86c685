#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/open_tabs/run_marker.h"

namespace {
// Each step is one start; a run either closes cleanly or is killed.
enum class TEnd { Clean, Killed };

struct TRunsCase {
  const char* Label;
  QList<TEnd> Runs;        // the runs before the start under test
  int UncleanEnds;         // what that start finds
};

void PrintTo(const TRunsCase& c, std::ostream* out) { *out << c.Label; }

class RunMarkerTest : public ::testing::TestWithParam<TRunsCase> {
 protected:
  QTemporaryDir FDir;
};

TEST_P(RunMarkerTest, CountsTheUncleanEndsInARow) {
  const QString path = FDir.path() + "/running.dat";
  for (TEnd end : GetParam().Runs) {
    TRunMarker marker(path);
    marker.Begin();
    if (end == TEnd::Clean) marker.EndCleanly();
  }
  const int uncleanEnds = TRunMarker(path).Begin();
  EXPECT_EQ(uncleanEnds, GetParam().UncleanEnds);
  EXPECT_EQ(IsCrashLoop(uncleanEnds), uncleanEnds >= 2);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunMarkerTest,
    ::testing::Values(TRunsCase{"first_start", {}, 0}, TRunsCase{"after_a_clean_close", {TEnd::Clean}, 0},
                      TRunsCase{"after_one_kill", {TEnd::Killed}, 1},
                      TRunsCase{"after_two_kills_in_a_row", {TEnd::Killed, TEnd::Killed}, 2},
                      TRunsCase{"a_clean_close_between_two_kills", {TEnd::Killed, TEnd::Clean, TEnd::Killed}, 1},
                      TRunsCase{"three_kills", {TEnd::Killed, TEnd::Killed, TEnd::Killed}, 3}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(RunMarker, AMarkerCutShortStillCountsAsOneUncleanEnd) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/running.dat";
  for (const QByteArray& bytes : {QByteArray(), QByteArray(16, '\0'), QByteArray("UncleanEnds=-7\r\n")}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(TRunMarker(path).Begin(), 1) << bytes.toHex().toStdString();
  }
}
}  // namespace
