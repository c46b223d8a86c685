#include "crash_run.h"

#include <signal.h>

#include <QFile>
#include <QHash>
#include <QUrl>

#include "platform/folders.h"
#include "settings/data_files.h"
#include "settings/list_file.h"
#include "profile_check.h"
#include "save_watch.h"
#include "support/browser_process.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {

// More tabs than this make each restart slow; the trial then starts again
// from a small set it writes itself while the browser is down.
constexpr int kMostTabs = 5;

QStringList LastDatLines(const QStringList& addresses) {
  QStringList lines;
  for (int i = addresses.size() - 1; i >= 0; --i) lines << QString("url%1=%2").arg(i + 1).arg(addresses[i]);
  return lines;
}

// Every trial ends in a kill, so from the third start on each start would
// find a crash loop and offer the saved tabs instead of opening them. The
// trials check the files and that a start restores them: each start is told
// that only the run just killed ended uncleanly (the crash-loop question has
// tests of its own).
void CountOnlyTheLastKill() {
  const QString marker = DataFolder() + "running.dat";
  if (QFile::exists(marker)) SaveListFile(marker, {"UncleanEnds=0"});
}

}  // namespace

const char* KillMomentName(TKillMoment moment) {
  switch (moment) {
    case TKillMoment::StartUp: return "during start-up";
    case TKillMoment::Running: return "while running";
    case TKillMoment::ExitStores: return "during the exit stores";
    case TKillMoment::SaveTemporary: return "on a save's temporary file";
  }
  return "";
}

TCrashRun::TCrashRun(THttpTestServer& server, unsigned seed) : FServer(server), FRandom(seed) { SeedTabs(2); }

int TCrashRun::Random(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }

void TCrashRun::Pause(int ms) {
  WaitFor([] { return false; }, ms);
}

QString TCrashRun::NewAddress() {
  const QString path = QString("/p%1").arg(++FNextPage);
  FServer.AddPage(path, "<html><head><title>" + path.toUtf8() + "</title></head><body>page</body></html>");
  return FServer.Url(path);
}

void TCrashRun::SeedTabs(int count) {
  FTabs.clear();
  for (int i = 0; i < count; ++i) FTabs << NewAddress();
  FActive.clear();
  SaveListFile(DataFolder() + ListFiles::kLastOpenSites, LastDatLines(FTabs));
  FKnownSets = {TabSet(LastDatLines(FTabs))};
}

void TCrashRun::RunTrial(int index) {
  const auto moment = static_cast<TKillMoment>(index % kKillMoments);
  const QString trial = QString("trial %1 (%2)").arg(index).arg(KillMomentName(moment));
  if (FTabs.size() > kMostTabs) SeedTabs(2);
  ++FTally.Kills[static_cast<int>(moment)];
  if (moment == TKillMoment::StartUp) return KillAtStartUp();

  CountOnlyTheLastKill();
  TBrowserProcess browser({});
  if (!StartAndVerify(browser, trial)) return CheckAfterKill(browser, trial);
  switch (moment) {
    case TKillMoment::Running: KillWhileRunning(browser); break;
    case TKillMoment::ExitStores: KillDuringExitStores(browser); break;
    case TKillMoment::SaveTemporary: KillOnSaveTemporary(browser); break;
    case TKillMoment::StartUp: break;
  }
  CheckAfterKill(browser, trial);
}

void TCrashRun::FinalStart() {
  CountOnlyTheLastKill();
  TBrowserProcess browser({});
  if (StartAndVerify(browser, "the final start") && browser.Terminate() != 0)
    FTally.Faults << "the final start did not end cleanly";
  CheckAfterKill(browser, "the final start");
  FTally.TemporariesAtEnd = CheckProfile(FKnownSets).LeftOverTemporaries.size();
}

// The start comes up as the browser (no channel or lock of a killed run
// makes it forward to nobody), asks for every saved tab's page again and
// opens what a second start hands to it.
bool TCrashRun::StartAndVerify(TBrowserProcess& browser, const QString& trial) {
  QHash<QString, int> asked;
  for (const QString& address : FTabs) asked[address] = FServer.Requests().count(QUrl(address).path());
  if (!browser.WaitForAutomation()) {
    FTally.Faults << trial + ": the start did not come up as the browser";
    return false;
  }
  const bool restored = WaitFor([&] {
    for (const QString& address : FTabs)
      if (FServer.Requests().count(QUrl(address).path()) <= asked[address]) return false;
    return true;
  });
  if (!restored) FTally.Faults << trial + ": not every saved tab was loaded again: " + FTabs.join(' ');
  const QString forwarded = NewAddress();
  FTabs << forwarded;
  FKnownSets << TabSet(LastDatLines(FTabs));
  if (RunBrowserToEnd({forwarded}) != 0 || !browser.WaitForActiveUrl(forwarded)) {
    FTally.Faults << trial + ": the forwarded address was not opened";
    return false;
  }
  FActive = forwarded;
  ++FTally.Restarts;
  return restored;
}

// A new tab, or the active tab led to a new page; both the set before and
// the set after are states the run went through.
void TCrashRun::OpenOne(TBrowserProcess& browser, bool wait) {
  const QString address = NewAddress();
  const bool newTab = FActive.isEmpty() || Random(0, 1) == 0;
  if (!newTab) FTabs.removeOne(FActive);
  FTabs << address;
  FActive = address;
  FKnownSets << TabSet(LastDatLines(FTabs));
  browser.Open(address, newTab);
  if (wait) browser.WaitForActiveUrl(address);
}

void TCrashRun::Drive(TBrowserProcess& browser, int actions) {
  for (int i = 0; i < actions; ++i) OpenOne(browser, true);
}

void TCrashRun::KillAtStartUp() {
  TBrowserProcess browser({});
  Pause(Random(0, 1500));
  browser.Signal(SIGKILL);
  CheckAfterKill(browser, "a kill during start-up");
}

void TCrashRun::KillWhileRunning(TBrowserProcess& browser) {
  Drive(browser, Random(0, 2));
  OpenOne(browser, false);
  Pause(Random(0, 300));
  browser.Signal(SIGKILL);
}

void TCrashRun::KillDuringExitStores(TBrowserProcess& browser) {
  Drive(browser, Random(0, 2));
  browser.Signal(SIGTERM);
  Pause(Random(0, 200));
  browser.Signal(SIGKILL);
}

// Armed before the tabs change, so that a save while running is met as well
// as the saves of the exit; a run that ends before any temporary file
// appears counts as an exit-store kill that came too late.
void TCrashRun::KillOnSaveTemporary(TBrowserProcess& browser) {
  TSaveWatch watch({ConfigFolder(), DataFolder()}, static_cast<pid_t>(browser.Pid()), Random(0, 1));
  Drive(browser, Random(0, 2));
  browser.Signal(SIGTERM);
  browser.WaitForEnd();
  if (watch.Fired()) ++FTally.TemporaryKills[watch.FiredOn().section('.', 0, -2)];
}

void TCrashRun::CheckAfterKill(TBrowserProcess& browser, const QString& trial) {
  browser.Signal(SIGKILL);
  if (!browser.WaitForEnd()) FTally.Faults << trial + ": the browser did not end after SIGKILL";
  const TProfileCheck check = CheckProfile(FKnownSets);
  FTally.FilesChecked += check.FilesChecked;
  for (const QString& file : check.LeftOverTemporaries) FTally.LeftOverTemporaries << file;
  for (const QString& fault : check.Faults) FTally.Faults << trial + ": " + fault;
  FTabs = TabSet(LoadListFile(DataFolder() + ListFiles::kLastOpenSites));
  FActive.clear();
  FKnownSets = {FTabs};
}
