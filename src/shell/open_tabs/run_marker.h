#pragma once

#include <QString>

// Whether the runs before this one ended cleanly. While a browser window
// runs, the marker file "running.dat" in the data folder holds one line
// "UncleanEnds=<n>": how many runs in a row had ended without closing
// before this one. A clean close removes it; a run that is killed or
// crashes leaves it for the next start to find.
class TRunMarker {
 public:
  // The marker in the data folder; tests give a path of their own.
  TRunMarker();
  explicit TRunMarker(QString path) : FPath(std::move(path)) {}

  // The window starts: answers how many runs in a row ended uncleanly just
  // before this one, and marks this run as running (written whole, then
  // renamed into place). Throws EFileError when the marker cannot be written.
  int Begin();
  // The window closed cleanly.
  void EndCleanly();

 private:
  QString FPath;
};

// Two unclean ends in a row: the saved tabs are offered, not simply opened,
// since one of them may be what ends every start.
inline bool IsCrashLoop(int uncleanEnds) { return uncleanEnds >= 2; }
