#pragma once

#include <QSet>
#include <QString>
#include <map>

#include "settings/option_tables.h"
#include "settings/options.h"

// A set of option values as the options dialog shows and edits them: the
// stored options, with the running window's own copies put in their place
// where the window's copy is what the person sees. The dialog hands two of
// them to the window on OK (as it opened, as chosen), so the window can tell
// what changed and apply only that. A value never set answers the option's
// default.
class TOptionValues {
 public:
  // Every option of the three tables, as stored now.
  static TOptionValues Read(const TVKOptions& options);

  bool Bool(TBoolOption option) const;
  void SetBool(TBoolOption option, bool value);
  qint32 Int(TIntOption option) const;
  void SetInt(TIntOption option, qint32 value);
  QString Str(TStrOption option) const;
  void SetStr(TStrOption option, const QString& value);

  TAutoCompleteStyle AutoCompleteStyle = TAutoCompleteStyle::acIE5;
  // The names of the desktop associations that belong to this program.
  QSet<QString> Associations;

  bool Differs(const TOptionValues& other, TBoolOption option) const { return Bool(option) != other.Bool(option); }
  bool Differs(const TOptionValues& other, TIntOption option) const { return Int(option) != other.Int(option); }
  bool Differs(const TOptionValues& other, TStrOption option) const { return Str(option) != other.Str(option); }

 private:
  std::map<TBoolOption, bool> FBools;
  std::map<TIntOption, qint32> FInts;
  std::map<TStrOption, QString> FStrs;
};
