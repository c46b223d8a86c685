#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include "settings/list_file.h"

// What a text typed into the address box becomes, before it goes to the
// window's OpenLocation. Plain functions over the lists they are given.

// The texts Enter puts in front of and after the typed text, by the
// modifier keys held: Ctrl, Shift, or both.
struct TEnterAffixes {
  QString CtrlPre, CtrlPost;
  QString ShiftPre, ShiftPost;
  QString CtrlShiftPre, CtrlShiftPost;

  // The six options of the same names.
  static TEnterAffixes FromOptions();
};

// The typed text completed by the affixes of the modifiers held. The prefix
// goes in front unless the text already begins with it (an exact comparison
// of the first characters, so "www.w" still gets "http://www."); the suffix
// is appended unless the text already ends with ".com", ".org", ".net" (each
// also with "/"), the suffix, or the suffix and "/". Without Ctrl or Shift
// the text stays as it is.
QString WithEnterAffixes(const QString& text, Qt::KeyboardModifiers modifiers, const TEnterAffixes& affixes);

// Which list decided what a typed text opens; each opens in a new tab by
// its own option.
enum class TTypedKind { Nothing, Alias, Address, QuickSearch };

struct TTypedTarget {
  TTypedKind Kind = TTypedKind::Nothing;
  QString Address;
};

// The box's text, trimmed: an alias (letter case ignored) opens its address;
// a text without a blank opens as it is; otherwise its first word may be a
// quick-search keyword, whose template gets the rest of the text (which may
// begin with further blanks); any other text opens as it is. An empty text
// opens nothing.
TTypedTarget ResolveTyped(const QString& text, const TNameValueList& aliases, const TNameValueList& quickSearch);

// A quick-search template filled with the search words: everything up to
// and including the first ">" (a label) is dropped, and the first "%s" (exact)
// is replaced by the form-encoded words; further "%s" stay. A template
// without "%s" is the address itself.
QString FillSearchTemplate(const QString& searchTemplate, const QString& words);
