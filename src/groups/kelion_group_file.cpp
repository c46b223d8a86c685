#include "groups/kelion_group_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "settings/language.h"
#include "util/errors.h"
#include "util/text_codec.h"
#include "util/whole_file.h"

// Language section: KelionGroups

namespace {
const QString kSection = QStringLiteral("KelionGroups");
const QString kGroupHeader = QStringLiteral("[KelionGroup]");
constexpr qint64 kMaxGroupFileBytes = 1 << 20;
constexpr int kMaxValueLength = 2047;
// The names of the section are read into 16 KB, each ended by a NUL.
constexpr int kMaxNamesLength = 16 * 1024;

QString Unquoted(const QString& value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}

QStringList LinesOf(const QString& text) {
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// "[Name]": an entry line whose name starts with "[" has an "=" in it.
bool IsHeader(const QString& trimmed) {
  return trimmed.startsWith(u'[') && trimmed.endsWith(u']') && !trimmed.contains(u'=');
}

bool IsGroupHeader(const QString& trimmed) { return trimmed.compare(kGroupHeader, Qt::CaseInsensitive) == 0; }

QString Text(const char* key, const QString& path, const QString& reason = QString()) {
  return Language()
      .GetText(kSection, QString::fromLatin1(key))
      .replace(QStringLiteral("%file"), QDir::toNativeSeparators(path))
      .replace(QStringLiteral("%reason"), reason);
}

// A value that reading would change (blanks at its ends, a pair of quotes
// around it) goes into double quotes, so that it reads back as it is.
QString Protected(const QString& value) {
  if (value.trimmed() != value || Unquoted(value) != value) return u'"' + value + u'"';
  return value;
}

// The code page when the text fits it and reads back as written.
QByteArray Encoded(const QString& text) {
  const std::optional<QByteArray> codePage = EncodeWindows1252(text);
  if (codePage && DecodeText(*codePage) == text) return *codePage;
  return text.toUtf8();
}
}  // namespace

bool IsKelionGroupFile(const QString& path) { return path.toUpper().endsWith(QLatin1String(".KGF")); }

TKelionGroupRead ReadKelionGroupFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) return {{}, Text("CannotRead", path, file.errorString())};
  if (file.size() > kMaxGroupFileBytes) return {{}, Text("NotAGroup", path)};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {{}, Text("CannotRead", path, file.errorString())};
  if (bytes.contains('\0')) return {{}, Text("NotAGroup", path)};
  return {ParseKelionGroupText(bytes), QString()};
}

TKelionGroupEntries ReadKelionGroupEntries(const QString& path) { return ReadKelionGroupFile(path).Entries; }

TKelionGroupEntries ParseKelionGroupText(const QByteArray& bytes) {
  TKelionGroupEntries entries;
  QSet<QString> names;
  bool inSection = false;
  int namesLength = 0;
  for (const QString& raw : LinesOf(DecodeText(bytes))) {
    const QString line = raw.trimmed();
    if (IsHeader(line)) {
      inSection = IsGroupHeader(line);
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (!inSection || equals <= 0) continue;
    const QString name = line.left(equals).trimmed();
    if (names.contains(name.toCaseFolded())) continue;
    namesLength += name.size() + 1;
    if (namesLength > kMaxNamesLength) break;
    names.insert(name.toCaseFolded());
    entries.append({name, Unquoted(line.mid(equals + 1).trimmed()).left(kMaxValueLength)});
  }
  return entries;
}

QByteArray FormatKelionGroupText(const QByteArray& existing, const TKelionGroupEntries& entries) {
  QStringList section{kGroupHeader};
  for (const auto& [name, value] : entries) section << name + u'=' + Protected(value);

  QStringList lines;
  bool written = false;
  bool inGroup = false;
  for (const QString& line : LinesOf(DecodeText(existing))) {
    const QString trimmed = line.trimmed();
    if (IsHeader(trimmed)) {
      inGroup = IsGroupHeader(trimmed);
      if (inGroup && !written) lines << section;
      written = written || inGroup;
    }
    if (!inGroup) lines << line;
  }
  if (!written) lines << section;
  return Encoded(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void WriteKelionGroupFile(const QString& path, const TKelionGroupEntries& entries) {
  QByteArray existing;
  QFile old(path);
  if (old.exists()) {
    // The other sections are kept: a file that cannot be read is not replaced.
    if (old.open(QIODevice::ReadOnly)) existing = old.readAll();
    if (old.error() != QFileDevice::NoError) throw EFileError(Text("CannotSave", path, old.errorString()));
  }
  QString error;
  if (!SaveWholeFile(path, FormatKelionGroupText(existing, entries), &error))
    throw EFileError(Text("CannotSave", path, error));
}
