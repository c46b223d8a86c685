#pragma once

#include <QList>
#include <QString>

class TQRWiperThread;

// The cleanup's steps, in the order they run.
enum class TCleanupStep {
  Cache,                  // the engine's HTTP cache and our favicon cache
  History,                // the history of visited pages and the engine's visited links
  Cookies,                // the engine's cookie database
  TypedUrls,              // the typed-address key
  AutoComplete,           // the form entries of the protected store
  AutoCompletePasswords,  // the site-password key
  LastOpenSites,          // the open tabs of the last run in the registry
  LastOpenFile,           // the same in last.dat, with the titles kept beside it
};

// The boxes the user ticked.
struct TCleanupChoices {
  bool Cache = false;
  bool History = false;
  bool Cookies = false;
  bool TypedUrls = false;
  bool AutoComplete = false;
  bool AutoCompletePasswords = false;
  bool LastOpenSites = false;  // gives both of its steps
};

QList<TCleanupStep> StepsFromChoices(const TCleanupChoices& choices);

// The step's name in the dialog's step line.
QString StepName(TCleanupStep step);

// The worker of a step, unstarted, on this user's folders and registry. Made
// on the UI thread (it looks up the shell folders there).
TQRWiperThread* MakeStepWiper(TCleanupStep step);
