#include "settings/list_file.h"

#include <QFile>

#include "platform/save_leftovers.h"
#include "util/errors.h"
#include "util/text_codec.h"
#include "util/whole_file.h"

namespace {
bool IsBreak(QChar c) { return c == u'\r' || c == u'\n'; }

QString FileErrorText(const QString& action, const QString& path, const QString& reason) {
  return QStringLiteral("Cannot %1 the file \"%2\": %3").arg(action, path, reason);
}
}  // namespace

QStringList ParseListText(const QByteArray& bytes) {
  const qsizetype nul = bytes.indexOf('\0');
  const QString text = DecodeText(nul < 0 ? bytes : bytes.left(nul));
  QStringList lines;
  const QChar* const begin = text.constData();
  const qsizetype size = text.size();
  qsizetype start = 0;
  while (start < size) {
    qsizetype end = start;
    while (end < size && !IsBreak(begin[end])) ++end;
    lines.append(QString(begin + start, end - start));
    if (end < size && begin[end] == u'\r') ++end;
    if (end < size && begin[end] == u'\n') ++end;
    start = end;
  }
  return lines;
}

QByteArray FormatListText(const QStringList& list) {
  QString text;
  qsizetype length = 0;
  for (const QString& line : list) length += line.size() + 2;
  text.reserve(length);
  for (const QString& line : list) {
    text += line;
    text += QLatin1StringView("\r\n");
  }
  return text.toUtf8();
}

QStringList LoadListFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) throw EFileError(FileErrorText("read", path, file.errorString()));
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EFileError(FileErrorText("read", path, file.errorString()));
  return ParseListText(bytes);
}

void SaveListFile(const QString& path, const QStringList& list) {
  // Another process may be saving the same list at this moment; its
  // temporary file is younger than this.
  RemoveLeftOverSaves(path, 60000);
  QString error;
  if (!SaveWholeFile(path, FormatListText(list), &error)) throw EFileError(FileErrorText("write", path, error));
}

QString TNameValueList::NameOf(const QString& line) {
  const qsizetype separator = line.indexOf(u'=');
  return separator < 0 ? QString() : line.left(separator);
}

QString TNameValueList::ValueIn(const QString& line) {
  const qsizetype separator = line.indexOf(u'=');
  return separator < 0 ? QString() : line.mid(separator + 1);
}

QStringList TNameValueList::Names() const {
  QStringList names;
  names.reserve(FLines.size());
  for (const QString& line : FLines) names.append(NameOf(line));
  return names;
}

int TNameValueList::IndexOfName(const QString& name) const {
  for (int i = 0; i < FLines.size(); ++i) {
    const QString& line = FLines[i];
    const qsizetype separator = line.indexOf(u'=');
    if (separator >= 0 && QStringView(line).left(separator).compare(name, Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

QString TNameValueList::ValueOf(const QString& name) const {
  const int index = IndexOfName(name);
  return index < 0 ? QString() : ValueIn(FLines[index]);
}
