#include "process_tree.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QHash>

namespace {
QByteArray ProcFile(qint64 pid, const char* name) {
  QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1StringView(name)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent id from /proc/PID/stat; the command name before it is in
// parentheses and may hold spaces and parentheses itself. -1 when unreadable.
qint64 ParentOf(qint64 pid) {
  const QByteArray stat = ProcFile(pid, "stat");
  const qsizetype nameEnd = stat.lastIndexOf(')');
  if (nameEnd < 0) return -1;
  const QByteArrayList fields = stat.mid(nameEnd + 2).split(' ');  // state, ppid, ...
  return fields.size() > 1 ? fields[1].toLongLong() : -1;
}

QHash<qint64, qint64> ParentsOfAllProcesses() {
  QHash<qint64, qint64> parents;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isPid = false;
    const qint64 pid = entry.toLongLong(&isPid);
    if (isPid) parents.insert(pid, ParentOf(pid));
  }
  return parents;
}

// Arguments are NUL-separated, but a forked child that rewrites its title
// joins them with spaces.
bool HasType(qint64 pid, const QByteArray& type) {
  const QByteArray commandLine = ProcFile(pid, "cmdline").replace('\0', ' ');
  return (' ' + commandLine + ' ').contains(QByteArray(" --type=") + type + ' ');
}
// The sum of a "Name:   123 kB" line of a /proc file over the processes.
qint64 SumOfField(const QList<qint64>& processes, const char* file, const QByteArray& field) {
  qint64 total = 0;
  for (qint64 pid : processes)
    for (const QByteArray& line : ProcFile(pid, file).split('\n'))
      if (line.startsWith(field)) total += line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
  return total;
}
}  // namespace

QList<qint64> ProcessTree(qint64 root) {
  const QHash<qint64, qint64> parents = ParentsOfAllProcesses();
  QList<qint64> tree{root};
  for (qsizetype i = 0; i < tree.size(); ++i)
    for (auto it = parents.begin(); it != parents.end(); ++it)
      if (it.value() == tree[i]) tree.append(it.key());
  return tree;
}

qint64 PssKb(const QList<qint64>& processes) { return SumOfField(processes, "smaps_rollup", "Pss:"); }

qint64 RssKb(const QList<qint64>& processes) { return SumOfField(processes, "status", "VmRSS:"); }

int RendererCount(const QList<qint64>& processes) {
  int count = 0;
  for (qint64 pid : processes)
    if (HasType(pid, "renderer") || HasType(ParentOf(pid), "zygote")) ++count;
  return count;
}
