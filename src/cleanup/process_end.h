#pragma once

#include <QtGlobal>

// Waits until the process of that id has ended (or only its zombie is left),
// at most timeoutMs. The cleanup started as the browser closes waits so for
// the browser to let go of the engine's files. True when it ended in time.
bool WaitForProcessEnd(qint64 pid, int timeoutMs);
