#include "integration/desktop_entry.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QStandardPaths>

#include "util/text_codec.h"

namespace {
const QString kMainGroup = QStringLiteral("[Desktop Entry]");

QString UnescapeString(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
    // Other escapes stay as they are: the Exec quoting reads them next.
    const QChar resolved = next == 's' ? QChar(' ')
                           : next == 'n' ? QChar('\n')
                           : next == 't' ? QChar('\t')
                           : next == 'r' ? QChar('\r')
                           : next == '\\' ? QChar('\\')
                                          : QChar();
    if (c == '\\' && !resolved.isNull()) {
      out += resolved;
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

void Assign(TDesktopEntry& entry, const QString& key, const QString& value) {
  if (key == "Type") entry.Type = value;
  else if (key == "Name") entry.Name = value;
  else if (key == "Exec") entry.Exec = value;
  else if (key == "TryExec") entry.TryExec = value;
  else if (key == "Hidden") entry.Hidden = value == "true";
  else if (key == "NoDisplay") entry.NoDisplay = value == "true";
  else if (key == "MimeType") {
    for (const QString& type : value.split(';', Qt::SkipEmptyParts)) entry.MimeTypes += type.trimmed();
  }
}
}  // namespace

bool TDesktopEntry::IsOfferedApplication() const {
  if (Type != "Application" || Hidden || NoDisplay || Exec.isEmpty()) return false;
  return TryExec.isEmpty() || !QStandardPaths::findExecutable(TryExec).isEmpty();
}

bool TDesktopEntry::Handles(const QString& mimeType) const {
  return MimeTypes.contains(mimeType, Qt::CaseInsensitive);
}

std::optional<TDesktopEntry> ParseDesktopEntry(const QByteArray& text) {
  std::optional<TDesktopEntry> entry;
  bool inMainGroup = false;
  QSet<QString> seen;  // the first of a repeated key counts
  for (const QString& raw : DecodeText(text).split('\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      inMainGroup = line == kMainGroup && !entry;
      if (inMainGroup) entry.emplace();
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (!inMainGroup || equals < 0) continue;
    const QString key = line.left(equals).trimmed();
    if (seen.contains(key)) continue;
    seen.insert(key);
    Assign(*entry, key, UnescapeString(line.mid(equals + 1).trimmed()));
  }
  return entry;
}

QList<TDesktopFile> InstalledDesktopFiles() {
  QList<TDesktopFile> files;
  QSet<QString> ids;
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    QStringList relativePaths;
    const QDir root(folder);
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) relativePaths += root.relativeFilePath(it.next());
    relativePaths.sort();
    for (const QString& relative : relativePaths) {
      const QString id = QString(relative).replace('/', '-');
      if (ids.contains(id)) continue;
      ids.insert(id);
      files += {id, root.filePath(relative)};
    }
  }
  return files;
}

namespace {
// The words of an Exec template. Inside double quotes a backslash escapes
// " ` $ and \; outside them it escapes any character. An argument remembers
// whether it was written as "" so that it is kept though empty.
struct TExecWord {
  QString Text;
  bool Quoted = false;
};

std::optional<QList<TExecWord>> SplitExec(const QString& exec) {
  QList<TExecWord> words;
  std::optional<TExecWord> word;
  bool inQuotes = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    const QChar next = i + 1 < exec.size() ? exec[i + 1] : QChar();
    if (inQuotes) {
      if (c == '\\' && QStringView(u"\"`$\\").contains(next)) {
        word->Text += next;
        ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        word->Text += c;
      }
    } else if (c == ' ' || c == '\t' || c == '\n') {
      if (word) words += *word;
      word.reset();
    } else {
      if (!word) word.emplace();
      if (c == '"') {
        inQuotes = true;
        word->Quoted = true;
      } else if (c == '\\' && !next.isNull()) {
        word->Text += next;
        ++i;
      } else {
        word->Text += c;
      }
    }
  }
  if (inQuotes) return std::nullopt;
  if (word) words += *word;
  return words;
}

// One word with its field codes expanded; sets `usedFile` when it took the path.
QString ExpandFieldCodes(const QString& word, const QString& filePath, bool& usedFile) {
  QString out;
  for (qsizetype i = 0; i < word.size(); ++i) {
    if (word[i] != '%' || i + 1 == word.size()) {
      out += word[i];
      continue;
    }
    const QChar code = word[++i];
    if (code == '%') {
      out += '%';
    } else if (QStringView(u"fFuU").contains(code)) {
      out += filePath;
      usedFile = true;
    }
    // %i %c %k and the deprecated codes give nothing.
  }
  return out;
}
}  // namespace

QStringList DesktopExecArguments(const QString& exec, const QString& filePath) {
  const auto words = SplitExec(exec);
  if (!words || words->isEmpty()) return {};
  QStringList arguments;
  bool usedFile = false;
  for (const TExecWord& word : *words) {
    const QString expanded = ExpandFieldCodes(word.Text, filePath, usedFile);
    // A word that was only a dropped field code leaves no argument behind.
    if (!expanded.isEmpty() || word.Quoted) arguments += expanded;
  }
  if (arguments.isEmpty() || arguments.first().isEmpty()) return {};
  if (!usedFile && !filePath.isEmpty()) arguments += filePath;
  return arguments;
}

QString QuotedExecArgument(const QString& argument) {
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  const bool needsQuotes = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), [](QChar c) {
    return reserved.contains(c);
  });
  QString written;
  for (QChar c : argument) {
    if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) written += u'\\';
    written += c;
  }
  written.replace(u'%', QStringLiteral("%%"));
  // The Exec value is a string value too, whose own escape doubles "\".
  written.replace(u'\\', QStringLiteral("\\\\"));
  return needsQuotes ? u'"' + written + u'"' : written;
}
