/*
 * Waits for the browser process before building the window, because start mode 2 begins cleaning
 * on its first showing.
 */
#include "ui/cleanup/cleanup_window.h"

#include <QApplication>

#include "cleanup/process_end.h"
#include "ui/cleanup/clean_up_dialog.h"

namespace {
constexpr int kBrowserEndWaitMs = 5000;
}  // namespace

int RunCleanupWindow(int cleanMode, qint64 waitForPid) {
  WaitForProcessEnd(waitForPid, kBrowserEndWaitMs);
  TfrmCleanUp window(cleanMode);
  window.show();
  QApplication::exec();
  return 0;
}
