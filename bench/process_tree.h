#pragma once

#include <QList>

// What a program costs the machine: its process and every descendant, read
// from /proc (Linux only).

// The process and all its descendants by parent process id, root first.
QList<qint64> ProcessTree(qint64 root);

// The sum of the processes' proportional set sizes ("Pss:" of each
// /proc/PID/smaps_rollup), in kB: shared pages count once over all the
// processes that map them. A process that has ended meanwhile adds nothing.
qint64 PssKb(const QList<qint64>& processes);

// The sum of their resident set sizes ("VmRSS:" of /proc/PID/status), in kB:
// shared pages count in every process. Unlike PSS it does not fall while
// other programs on the machine map the same libraries.
qint64 RssKb(const QList<qint64>& processes);

// How many of the processes are the engine's renderers: a command line with
// --type=renderer, or a child of the zygote (a renderer forked from it may
// keep the zygote's command line).
int RendererCount(const QList<qint64>& processes);
