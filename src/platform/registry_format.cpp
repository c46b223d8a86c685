// The REGEDIT4 text of a hive: reading (lenient about blank lines, comments,
// surrounding blanks and wrapped hex lines; strict about everything else) and
// writing (one value a line, never wrapped).
#include "platform/registry.h"

#include <QStringList>

#include "util/text_codec.h"

namespace {
const QString kHeader = QStringLiteral("REGEDIT4");

// ---- writing

QString Quoted(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (const QChar c : text) {
    if (c == u'\\' || c == u'"') out += u'\\';
    out += c;
  }
  out += u'"';
  return out;
}

QString HexBytes(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size() * 3);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (i > 0) out += u',';
    out += QString::number(static_cast<unsigned char>(bytes[i]), 16).rightJustified(2, u'0');
  }
  return out;
}

QByteArray NulTerminated(const QString& text) { return text.toUtf8() + '\0'; }

// A quoted string cannot hold a line break or a NUL, so such text goes out as
// the bytes of a string value (hex(1)), which reads back as the same text.
bool NeedsHexString(const QString& text) {
  return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(0));
}

QString DataText(const TRegValue& value) {
  switch (value.Type) {
    case TRegValueType::String:
      return NeedsHexString(value.Text) ? "hex(1):" + HexBytes(NulTerminated(value.Text))
                                        : Quoted(value.Text);
    case TRegValueType::ExpandString:
      return "hex(2):" + HexBytes(NulTerminated(value.Text));
    case TRegValueType::DWord:
      return "dword:" + QString::number(value.DWord, 16).rightJustified(8, u'0');
    case TRegValueType::Binary:
      return "hex:" + HexBytes(value.Bytes);
  }
  return {};
}

// ---- reading

[[noreturn]] void Fail(int line, const QString& why) {
  throw ERegistryParseError(QString("line %1: %2").arg(line).arg(why));
}

// A name that could not have been written is damage like any other.
void FailIfUnstorable(const QString& key, const QString& name, int line) {
  const QString problem = TRegHiveData::UnstorableReason(key, name);
  if (!problem.isEmpty()) Fail(line, "a name that cannot be stored: " + problem);
}

// A quoted string starting at text[pos] == '"'; pos ends after the closing quote.
QString ReadQuoted(QStringView text, qsizetype& pos, int line) {
  QString out;
  for (++pos; pos < text.size(); ++pos) {
    const QChar c = text[pos];
    if (c == u'"') {
      ++pos;
      return out;
    }
    if (c == u'\\' && ++pos >= text.size()) break;
    out += text[pos];
  }
  Fail(line, "unterminated quoted text");
}

int HexDigit(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - '0';
  if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
  return -1;
}

// "de,ad , be" -> bytes; every item one or two hex digits.
QByteArray ReadHexBytes(QStringView text, int line) {
  QByteArray bytes;
  if (text.trimmed().isEmpty()) return bytes;
  for (QStringView item : text.split(u',')) {
    item = item.trimmed();
    if (item.isEmpty() || item.size() > 2) Fail(line, "malformed hex byte list");
    int byte = 0;
    for (const QChar c : item) {
      const int digit = HexDigit(c);
      if (digit < 0) Fail(line, "malformed hex byte list");
      byte = byte * 16 + digit;
    }
    bytes.append(char(byte));
  }
  return bytes;
}

quint32 ReadDWord(QStringView text, int line) {
  text = text.trimmed();
  if (text.isEmpty() || text.size() > 8) Fail(line, "malformed dword");
  quint32 value = 0;
  for (const QChar c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) Fail(line, "malformed dword");
    value = value * 16 + quint32(digit);
  }
  return value;
}

// The text of a string stored as bytes, without its terminating NUL; a NUL
// before it is part of the text.
QString StringFromBytes(QByteArray bytes) {
  if (bytes.endsWith('\0')) bytes.chop(1);
  return DecodeTextExactly(bytes);
}

TRegValue ReadData(QStringView data, int line) {
  if (data.startsWith(u'"')) {
    qsizetype pos = 0;
    QString text = ReadQuoted(data, pos, line);
    if (!data.mid(pos).trimmed().isEmpty()) Fail(line, "text after the closing quote");
    return TRegValue::String(std::move(text));
  }
  if (data.startsWith(u"dword:", Qt::CaseInsensitive)) return TRegValue::FromDWord(ReadDWord(data.mid(6), line));
  if (data.startsWith(u"hex:", Qt::CaseInsensitive)) return TRegValue::Binary(ReadHexBytes(data.mid(4), line));
  if (data.startsWith(u"hex(", Qt::CaseInsensitive)) {
    const qsizetype close = data.indexOf(u"):");
    bool ok = false;
    const int kind = close > 4 ? data.mid(4, close - 4).toInt(&ok, 16) : 0;
    if (!ok) Fail(line, "malformed hex value type");
    QByteArray bytes = ReadHexBytes(data.mid(close + 2), line);
    if (kind == 1) return TRegValue::String(StringFromBytes(bytes));
    if (kind == 2) return TRegValue::ExpandString(StringFromBytes(bytes));
    // Other kinds (multi-strings and the like) are kept as their bytes.
    return TRegValue::Binary(std::move(bytes));
  }
  Fail(line, "unknown value data");
}

// Joins lines ending in a backslash (regedit wraps long hex data so) and
// drops blank lines and comments. Each result carries its first line number.
QList<QPair<int, QString>> LogicalLines(const QString& text) {
  QList<QPair<int, QString>> lines;
  const QStringList physical = text.split(u'\n');
  for (int i = 0; i < physical.size(); ++i) {
    const int number = i + 1;
    QString line = physical[i].trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    while (line.endsWith(u'\\') && i + 1 < physical.size()) {
      line.chop(1);
      line += physical[++i].trimmed();
    }
    lines.append({number, line});
  }
  return lines;
}

QString KeyOfLine(const QString& line, const QString& rootName, int number) {
  if (!line.endsWith(u']')) Fail(number, "a key line must end with ]");
  const QStringView inside = QStringView(line).mid(1, line.size() - 2);
  if (!inside.startsWith(rootName, Qt::CaseInsensitive)) Fail(number, "a key outside " + rootName);
  const QStringView rest = inside.mid(rootName.size());
  if (rest.isEmpty()) return {};
  if (!rest.startsWith(u'\\')) Fail(number, "a key outside " + rootName);
  return rest.mid(1).toString();
}
}  // namespace

QByteArray TRegHiveData::Serialize(const QString& rootName) const {
  QString out = kHeader + u'\n';
  const QStringList paths = KeyPaths();
  for (qsizetype i = 0; i < FKeys.size(); ++i) {
    const TKey& key = FKeys[i];
    out += "\n[" + rootName + (paths[i].isEmpty() ? QString() : u'\\' + paths[i]) + "]\n";
    for (const auto& [name, value] : key.Values)
      out += (name.isEmpty() ? QStringLiteral("@") : Quoted(name)) + u'=' + DataText(value) + u'\n';
  }
  out += u'\n';
  return out.toUtf8();
}

TRegHiveData TRegHiveData::Parse(const QByteArray& bytes, const QString& rootName) {
  QString text = DecodeText(bytes);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  TRegHiveData data;
  const auto lines = LogicalLines(text);
  if (lines.isEmpty()) return data;
  if (lines.first().second != kHeader) Fail(lines.first().first, "the file does not start with REGEDIT4");
  int current = -1;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const auto& [number, line] = lines[i];
    if (line.startsWith(u'[')) {
      const QString key = KeyOfLine(line, rootName, number);
      FailIfUnstorable(key, QString(), number);
      current = data.EnsureKey(key);
      continue;
    }
    if (current < 0) Fail(number, "a value before the first key");
    qsizetype pos = 0;
    QString name;
    if (line.startsWith(u'@')) pos = 1;
    else if (line.startsWith(u'"')) name = ReadQuoted(line, pos, number);
    else Fail(number, "not a key or value line");
    const QStringView rest = QStringView(line).mid(pos).trimmed();
    if (!rest.startsWith(u'=')) Fail(number, "no = after the value name");
    FailIfUnstorable(QString(), name, number);
    data.SetValueOf(current, name, ReadData(rest.mid(1).trimmed(), number));
  }
  return data;
}
