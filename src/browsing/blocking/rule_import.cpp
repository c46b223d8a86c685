/*
 * Turns the text of a hosts file or an adblock list into entries of the block list's own syntax.
 * ImportBlockRules cleans each line, drops blanks and comments, and picks the hosts or the domain
 * parser by the line's first word. Both feed one collector, which keeps entries unique in the
 * order first seen and counts the lines that could not be used.
 */
#include "browsing/blocking/rule_import.h"

#include <QSet>
#include <QStringTokenizer>

namespace {
bool IsHostChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'.' || u == u'_';
}

// A host name as lists write it: labels of letters, digits, "-" and "_",
// at least two of them.
bool IsHostName(QStringView host) {
  if (host.size() < 3 || host.startsWith(u'.') || host.endsWith(u'.') || host.contains(QLatin1String("..")))
    return false;
  if (!host.contains(u'.')) return false;
  for (QChar c : host)
    if (!IsHostChar(c)) return false;
  return true;
}

// A path with no character our syntax reads as a wildcard or anchor and
// none an adblock rule gives a meaning of its own.
bool IsPlainPath(QStringView path) {
  for (QChar c : path)
    if (c == u'*' || c == u'?' || c == u'$' || c == u'^' || c == u'|' || c.isSpace()) return false;
  return true;
}

class TCollector {
 public:
  void Add(const QString& entry) {
    if (!FSeen.contains(entry)) {
      FSeen.insert(entry);
      FResult.Entries.append(entry);
    }
  }
  void Skip() { ++FResult.SkippedLines; }
  // Moves the result out, so this must be the last call on the collector.
  TRuleImport Take() { return std::move(FResult); }

 private:
  QSet<QString> FSeen;
  TRuleImport FResult;
};

bool IsBlackHoleAddress(QStringView word) {
  return word == QLatin1String("0.0.0.0") || word == QLatin1String("127.0.0.1");
}

// Names every hosts file lists for the machine itself.
bool IsLocalName(QStringView host) {
  return host == QLatin1String("localhost") || host == QLatin1String("localhost.localdomain") ||
         host == QLatin1String("broadcasthost") || host == QLatin1String("local") ||
         host == QLatin1String("0.0.0.0");
}

void ImportHostsLine(QStringView line, TCollector& into) {
  const qsizetype hash = line.indexOf(u'#');
  if (hash >= 0) line = line.left(hash);
  QList<QStringView> words;
  for (QStringView word : QStringTokenizer(line, u' ', Qt::SkipEmptyParts)) words.append(word);
  // Word 0 is the address. All names are tested before one is added, so a line with a bad name
  // adds nothing and counts as skipped once.
  for (qsizetype i = 1; i < words.size(); ++i) {
    if (IsLocalName(words[i])) continue;
    if (!IsHostName(words[i])) {
      into.Skip();
      return;
    }
  }
  // The slash ends the host: "ads.example.com/" does not match an address on
  // "ads.example.com.net".
  for (qsizetype i = 1; i < words.size(); ++i)
    if (!IsLocalName(words[i])) into.Add(words[i].toString() + u'/');
}

// "||host^" or "||host/path", nothing else.
bool ImportDomainRule(QStringView rule, TCollector& into) {
  if (!rule.startsWith(QLatin1String("||"))) return false;
  rule = rule.mid(2);
  QStringView host = rule;
  QStringView path;
  if (rule.endsWith(u'^') && !rule.contains(u'/')) {
    host = rule.chopped(1);
  } else if (const qsizetype slash = rule.indexOf(u'/'); slash > 0) {
    host = rule.left(slash);
    path = rule.mid(slash);
    if (!IsPlainPath(path)) return false;
  } else {
    return false;
  }
  if (!IsHostName(host)) return false;
  const QString tail = path.isEmpty() ? QStringLiteral("/") : path.toString();
  into.Add(host.toString() + tail);
  // Entries match from the start of the host, so "||example.com^" needs both "example.com/" and
  // "*.example.com/" to cover the subdomains too.
  into.Add(QStringLiteral("*.") + host.toString() + tail);
  return true;
}

bool IsComment(QStringView line) {
  return line.startsWith(u'!') || line.startsWith(u'#') || (line.startsWith(u'[') && line.endsWith(u']'));
}
}  // namespace

TRuleImport ImportBlockRules(const QString& text) {
  TCollector into;
  const QString lowered = text.toLower();
  for (QStringView raw : QStringTokenizer(lowered, u'\n')) {
    QString line = raw.trimmed().toString();
    // ImportHostsLine and the first-word test below split at spaces alone.
    line.replace(u'\t', u' ');
    if (line.isEmpty() || IsComment(line)) continue;
    // Without a space indexOf gives -1, for which left returns the whole line.
    const QStringView first = QStringView(line).left(line.indexOf(u' '));
    if (IsBlackHoleAddress(first)) {
      ImportHostsLine(line, into);
    } else if (!ImportDomainRule(line, into)) {
      into.Skip();
    }
  }
  return into.Take();
}
