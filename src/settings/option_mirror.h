#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <initializer_list>

#include "settings/option_tables.h"

class TVKOptions;

// The options a window keeps copies of and writes back when it closes. The
// values are remembered as they were read when the copies were taken; at the
// end only those that differ from what was read are written, together in one
// registry write, so a value that another process or a hand edit changed
// meanwhile, and this window did not, stays as it is.
class TOptionMirror {
 public:
  explicit TOptionMirror(TVKOptions& options) : FOptions(options) {}

  void Read(std::initializer_list<TBoolOption> options);
  void Read(std::initializer_list<TIntOption> options);

  // Queued when the value differs from the one read (or was never read).
  void Store(TBoolOption option, bool value);
  void Store(TIntOption option, qint32 value);
  // Writes what was queued, in one registry write.
  void Commit();

 private:
  void Queue(const QString& name, const QString& text);
  TVKOptions& FOptions;
  QHash<QString, QString> FRead;  // value name -> its text as read
  QList<QPair<QString, QString>> FChanged;
};
