#pragma once

#include <QtGlobal>

// The cleanup role: the cleanup window as the program's only window, until
// it closes. waitForPid: the browser that started this run as it closed;
// its engine files are wiped only once it has ended (or after a few
// seconds). Returns the exit code, 0.
int RunCleanupWindow(int cleanMode, qint64 waitForPid);
