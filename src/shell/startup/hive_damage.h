#pragma once

// From now on a damaged settings file that the registry sets aside is told
// to the person (not only on standard error), once the event loop runs: at
// start that is over the window, in the language chosen by then.
void ShowHiveDamageOnceTheLoopRuns();

// Until ShowHiveDamageOnceTheLoopRuns, a damaged settings file is only kept:
// for a start that reads the settings before it knows whether it will show
// anything. ShowHiveDamageOnceTheLoopRuns then shows what was kept.
void KeepHiveDamageForLater();
