#include "groups/kelion_group_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "util/text_codec.h"

namespace {
constexpr qint64 kMaxGroupFileBytes = 1 << 20;
constexpr int kMaxValueLength = 2047;

QString Unquoted(const QString& value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}
}  // namespace

bool IsKelionGroupFile(const QString& path) { return path.toUpper().endsWith(QLatin1String(".KGF")); }

TKelionGroupEntries ReadKelionGroupEntries(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ParseKelionGroupText(file.read(kMaxGroupFileBytes));
}

TKelionGroupEntries ParseKelionGroupText(const QByteArray& bytes) {
  const QStringList lines = DecodeText(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  TKelionGroupEntries entries;
  QSet<QString> names;
  bool inSection = false;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'[')) {
      inSection = line.compare(QLatin1String("[KelionGroup]"), Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (!inSection || equals <= 0 || line.startsWith(u';')) continue;
    const QString name = line.left(equals).trimmed();
    if (names.contains(name.toCaseFolded())) continue;
    names.insert(name.toCaseFolded());
    entries.append({name, Unquoted(line.mid(equals + 1).trimmed()).left(kMaxValueLength)});
  }
  return entries;
}
