#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The last good copies of a file that a crash or a full disk could damage
// (a settings hive, the open-tab list), kept beside it as "<file>.good1"
// (the newest) to "<file>.good3", so that a damaged file can be put back
// from the newest copy that is still good.

inline constexpr int kGoodCopyCount = 3;
inline constexpr qint64 kGoodCopyIntervalMs = 60000;

// The copy's name: GoodCopyPath("/d/last.dat", 1) is "/d/last.dat.good1".
QString GoodCopyPath(const QString& path, int number);

// The file at path was just written whole and is good: it becomes the newest
// copy and the others move one back, the oldest dropped. Done at most once a
// minute: while the newest copy is younger than that at now, nothing
// happens (the copy is stamped with now). A copy that cannot be made is
// skipped silently, since the file itself was written; answers whether the
// copies were rotated.
bool KeepGoodCopy(const QString& path, const QDateTime& now);

// Puts the newest copy that isGood accepts back in place of path (written
// whole, then renamed over it). Answers the copy used, or an empty text when
// no copy is good or none could be put back.
QString RestoreFromGoodCopy(const QString& path, const std::function<bool(const QString& copy)>& isGood);
