#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QRandomGenerator>
#include <cstdio>

#include "crash_run.h"
#include "save_watch.h"
#include "settings/options.h"
#include "support/http_test_server.h"

namespace {

int TrialCount() {
  bool ok = false;
  const int count = qEnvironmentVariableIntValue("VK_CRASH_TRIALS", &ok);
  return ok && count > 0 ? count : 20;
}

unsigned Seed() {
  bool ok = false;
  const int seed = qEnvironmentVariableIntValue("VK_CRASH_SEED", &ok);
  return ok ? static_cast<unsigned>(seed) : QRandomGenerator::global()->generate();
}

TEST(SaveTemporaryName, IsTheTargetsNameWithASuffix) {
  const QList<std::pair<const char*, bool>> cases = {
      {"last.dat.Ab12Cd", true}, {"user.reg.xYz123", true}, {"Work.kgf.q1w2e3", true},
      {"last.dat", false},       {"user.reg.lock", false},  {"toolbar.dat", false},
  };
  for (const auto& [name, temporary] : cases) EXPECT_EQ(TSaveWatch::IsSaveTemporary(name), temporary) << name;
}

TEST(CrashTrials, EveryKillLeavesTheFilesWholeAndTheNextStartRestores) {
  if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
  Options().SetBool(TBoolOption::ConfirmShutdown, false);
  // The start-up question whether to become the default browser stays away.
  Options().SetBool(TBoolOption::AskDefaultBrowser, false);
  Options().SetBool(TBoolOption::SkipOnExternal, true);
  Options().SetStr(TStrOption::StartupMode, "Last");
  // Every saved tab loads at once, so that each start shows by its requests
  // that it brought them all back.
  Options().SetBool(TBoolOption::RestoreTabsLazily, false);
  THttpTestServer server;
  const unsigned seed = Seed();
  TCrashRun run(server, seed);
  const int trials = TrialCount();
  for (int i = 0; i < trials; ++i) run.RunTrial(i);
  run.FinalStart();

  const TCrashTally& tally = run.Tally();
  std::printf("crash trials: seed %u, %d kills (", seed, trials);
  for (int moment = 0; moment < kKillMoments; ++moment)
    std::printf("%s%d %s", moment ? ", " : "", tally.Kills[moment], KillMomentName(static_cast<TKillMoment>(moment)));
  std::printf("); temporary files met:");
  for (auto file = tally.TemporaryKills.begin(); file != tally.TemporaryKills.end(); ++file)
    std::printf(" %s %d", qPrintable(file.key()), file.value());
  std::printf("; %d files checked, %d restarts verified, %d temporary files left by kills, %d still there at the end\n",
              tally.FilesChecked, tally.Restarts, int(tally.LeftOverTemporaries.size()), tally.TemporariesAtEnd);
  std::fflush(stdout);
  EXPECT_EQ(tally.Faults, QStringList()) << "seed " << seed;
}

}  // namespace
