#include "address/typed_input.h"

#include "settings/options.h"
#include "util/url_strings.h"

TEnterAffixes TEnterAffixes::FromOptions() {
  const TVKOptions& options = Options();
  TEnterAffixes affixes;
  affixes.CtrlPre = options.GetStr(TStrOption::CtrlPre);
  affixes.CtrlPost = options.GetStr(TStrOption::CtrlPost);
  affixes.ShiftPre = options.GetStr(TStrOption::ShiftPre);
  affixes.ShiftPost = options.GetStr(TStrOption::ShiftPost);
  affixes.CtrlShiftPre = options.GetStr(TStrOption::CtrlShiftPre);
  affixes.CtrlShiftPost = options.GetStr(TStrOption::CtrlShiftPost);
  return affixes;
}

namespace {
bool HasKnownEnding(const QString& text, const QString& suffix) {
  for (const char* ending : {".com", ".com/", ".org", ".org/", ".net", ".net/"})
    if (EndsWith(text, QLatin1String(ending))) return true;
  return EndsWith(text, suffix) || EndsWith(text, suffix + '/');
}
}  // namespace

QString WithEnterAffixes(const QString& text, Qt::KeyboardModifiers modifiers, const TEnterAffixes& affixes) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  if (!ctrl && !shift) return text;
  const QString& prefix = ctrl && shift ? affixes.CtrlShiftPre : ctrl ? affixes.CtrlPre : affixes.ShiftPre;
  const QString& suffix = ctrl && shift ? affixes.CtrlShiftPost : ctrl ? affixes.CtrlPost : affixes.ShiftPost;
  QString result = StartsWith(text, prefix) ? text : prefix + text;
  if (!HasKnownEnding(result, suffix)) result += suffix;
  return result;
}

TTypedTarget ResolveTyped(const QString& text, const TNameValueList& aliases, const TNameValueList& quickSearch) {
  const QString typed = text.trimmed();
  if (typed.isEmpty()) return {};
  if (const QString alias = aliases.ValueOf(typed); !alias.isEmpty()) return {TTypedKind::Alias, alias};
  const qsizetype blank = typed.indexOf(' ');
  if (blank < 0) return {TTypedKind::Address, typed};
  const QString searchTemplate = quickSearch.ValueOf(typed.left(blank));
  if (searchTemplate.isEmpty()) return {TTypedKind::Address, typed};
  return {TTypedKind::QuickSearch, FillSearchTemplate(searchTemplate, typed.mid(blank + 1))};
}

QString FillSearchTemplate(const QString& searchTemplate, const QString& words) {
  const qsizetype label = searchTemplate.indexOf('>');
  QString address = label < 0 ? searchTemplate : searchTemplate.mid(label + 1);
  const qsizetype marker = address.indexOf(QLatin1String("%s"));
  if (marker >= 0) address.replace(marker, 2, UrlEncode(words));
  return address;
}
