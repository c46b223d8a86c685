#include "source_scan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {
bool IsIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The identifier-like prefix right before position `at` ("R", "u8R", ...).
QString PrefixBefore(const QString& source, qsizetype at) {
  qsizetype start = at;
  while (start > 0 && IsIdentifierChar(source[start - 1])) --start;
  return source.mid(start, at - start);
}

bool StartsRawString(const QString& source, qsizetype quote) {
  static const QStringList kRawPrefixes = {"R", "uR", "UR", "LR", "u8R"};
  return kRawPrefixes.contains(PrefixBefore(source, quote));
}

// The end (one past the closing quote) of a quoted literal opened at `open`.
qsizetype QuotedEnd(const QString& source, qsizetype open) {
  const QChar quote = source[open];
  qsizetype i = open + 1;
  while (i < source.size() && source[i] != quote && source[i] != u'\n') i += source[i] == u'\\' ? 2 : 1;
  return qMin(i + 1, source.size());
}

qsizetype RawStringEnd(const QString& source, qsizetype open) {
  const qsizetype paren = source.indexOf(u'(', open);
  if (paren < 0) return source.size();
  const QString terminator = u')' + source.mid(open + 1, paren - open - 1) + u'"';
  const qsizetype end = source.indexOf(terminator, paren);
  return end < 0 ? source.size() : end + terminator.size();
}

QString NormalizeLiterals(QString source) {
  static const QRegularExpression wrapped(
      R"((?:QStringLiteral|QLatin1StringView|QLatin1String|QString)\s*\(\s*("(?:[^"\\\n]|\\.)*")\s*\))");
  static const QRegularExpression unicodePrefix(R"((?<![A-Za-z0-9_])u8?(?="))");
  source.replace(wrapped, QStringLiteral("\\1"));
  source.replace(unicodePrefix, QString());
  return source;
}

QString UnitOf(const QString& path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot > path.lastIndexOf(u'/') ? path.left(dot) : path;
}

QStringList Captures(const QString& text, const QRegularExpression& pattern, int group) {
  QStringList found;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found.append(match.captured(group));
  return found;
}

const QString kLiteral = QStringLiteral(R"re("([^"\\\n]*)")re");

struct TUnit {
  QStringList Sections;
  QList<TKeyUse> WindowKeys;  // "__Key" literals; their sections come last
};
}  // namespace

QString CodeOnly(const QString& source) {
  QString out;
  out.reserve(source.size());
  qsizetype i = 0;
  while (i < source.size()) {
    const QChar c = source[i];
    const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
    qsizetype end = i + 1;
    if (c == u'/' && next == u'/') {
      end = source.indexOf(u'\n', i);
      if (end < 0) end = source.size();
      out += u' ';
      i = end;
      continue;
    }
    if (c == u'/' && next == u'*') {
      end = source.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? source.size() : end + 2;
      out += u' ';
      continue;
    }
    if (c == u'"' && StartsRawString(source, i)) {
      // Raw strings hold embedded scripts and markup, not language keys.
      i = RawStringEnd(source, i);
      out += QStringLiteral("\"\"");
      continue;
    }
    if (c == u'"') end = QuotedEnd(source, i);
    // A quote after a digit separates digits (1'000), it opens no literal.
    else if (c == u'\'' && !(i > 0 && source[i - 1].isDigit())) end = QuotedEnd(source, i);
    out += QStringView(source).mid(i, end - i);
    i = end;
  }
  return out;
}

QMap<QString, QString> ReadSources(const QString& folder) {
  QMap<QString, QString> sources;
  QDirIterator files(folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) sources.insert(QDir(folder).relativeFilePath(path), QString::fromUtf8(file.readAll()));
  }
  return sources;
}

TSourceScan ScanSources(const QMap<QString, QString>& sourcesByPath) {
  static const QRegularExpression getText(R"(\bGetText\s*\(\s*)" + kLiteral + R"(\s*,\s*)" + kLiteral + R"(\s*\))");
  static const QRegularExpression getString(R"(\bGetString\s*\(\s*)" + kLiteral + R"(\s*,\s*)" + kLiteral + R"(\s*,)");
  static const QRegularExpression getGlobalText(R"(\bGetGlobalText\s*\(\s*)" + kLiteral + R"(\s*\))");
  static const QRegularExpression getGlobal(R"(\bGetGlobal\s*\(\s*)" + kLiteral + R"(\s*,)");
  static const QRegularExpression globalKey(R"re("~~([A-Za-z0-9_]+)")re");
  static const QRegularExpression windowKey(R"re("__([A-Za-z][A-Za-z0-9]*)")re");
  static const QRegularExpression translation(R"(\bTranslate(?:Form|Menu)\s*\([^;"]*,\s*)" + kLiteral + R"(\s*\))");
  static const QRegularExpression marker(R"(Language section:\s*([A-Za-z_][A-Za-z0-9_]*))");

  TSourceScan scan;
  QMap<QString, TUnit> units;
  for (auto source = sourcesByPath.cbegin(); source != sourcesByPath.cend(); ++source) {
    const QString& file = source.key();
    const QString code = NormalizeLiterals(CodeOnly(source.value()));
    for (const QRegularExpression* call : {&getText, &getString})
      for (const QRegularExpressionMatch& match : call->globalMatch(code))
        scan.Uses.append({{match.captured(1)}, match.captured(2), file});
    for (const QRegularExpression* global : {&getGlobalText, &getGlobal, &globalKey})
      for (const QString& key : Captures(code, *global, 1)) scan.Uses.append({{"GLOBAL"}, key, file});

    TUnit& unit = units[UnitOf(file)];
    unit.Sections += Captures(code, translation, 1) + Captures(source.value(), marker, 1);
    for (const QString& key : Captures(code, windowKey, 1)) unit.WindowKeys.append({{}, key, file});
  }
  for (TUnit& unit : units) {
    unit.Sections.removeDuplicates();
    unit.Sections.sort();
    for (TKeyUse& use : unit.WindowKeys) {
      if (unit.Sections.isEmpty()) scan.FilesWithoutSection.append(use.File);
      else scan.Uses.append({unit.Sections, use.Key, use.File});
    }
  }
  scan.FilesWithoutSection.removeDuplicates();
  return scan;
}
