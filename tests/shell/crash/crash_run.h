#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <random>

class TBrowserProcess;
class THttpTestServer;

// The moments at which a trial kills the browser.
enum class TKillMoment { StartUp, Running, ExitStores, SaveTemporary };
inline constexpr int kKillMoments = 4;
const char* KillMomentName(TKillMoment moment);

// The numbers a run of trials ends with.
struct TCrashTally {
  std::array<int, kKillMoments> Kills{};
  // SaveTemporary kills that met a temporary file, by the file it was for.
  QMap<QString, int> TemporaryKills;
  int FilesChecked = 0;
  QSet<QString> LeftOverTemporaries;  // a save's temporary files found after a kill
  int TemporariesAtEnd = 0;           // of those, still there after the final start
  int Restarts = 0;  // starts that came up, restored and took a forwarded address
  QStringList Faults;
};

// Kills the real browser again and again on one profile. Before each kill
// that follows a start-up, the start must come up as the browser, load every
// tab of last.dat again and take an address a second start forwards; after
// each kill every file of the profile is checked. The tab sets the run goes
// through are tracked, so that last.dat can be held to "the old or the new
// content".
class TCrashRun {
 public:
  TCrashRun(THttpTestServer& server, unsigned seed);

  void RunTrial(int index);
  // One more start after the last kill, ended as the desktop does.
  void FinalStart();
  const TCrashTally& Tally() const { return FTally; }

 private:
  QString NewAddress();
  void SeedTabs(int count);
  bool StartAndVerify(TBrowserProcess& browser, const QString& trial);
  void Drive(TBrowserProcess& browser, int actions);
  void OpenOne(TBrowserProcess& browser, bool wait);
  void KillAtStartUp();
  void KillWhileRunning(TBrowserProcess& browser);
  void KillDuringExitStores(TBrowserProcess& browser);
  void KillOnSaveTemporary(TBrowserProcess& browser);
  void CheckAfterKill(TBrowserProcess& browser, const QString& trial);
  void Pause(int ms);
  int Random(int low, int high);

  THttpTestServer& FServer;
  std::mt19937 FRandom;
  int FNextPage = 0;
  QStringList FTabs;               // the browser's addresses as far as known
  QString FActive;                 // the address of the active tab, once known
  QList<QStringList> FKnownSets;   // every tab set since the last check
  TCrashTally FTally;
};
