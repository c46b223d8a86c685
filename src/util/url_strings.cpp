#include "util/url_strings.h"

#include <string_view>
#include <utility>

#include "util/text_codec.h"

namespace {
constexpr std::string_view kUnencodedPunctuation = "!$'()*-.@_";
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr qsizetype kExpandedLimit = 511;

bool StaysUnencoded(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         kUnencodedPunctuation.find(c) != std::string_view::npos;
}

int Code(char c) { return static_cast<unsigned char>(c); }
int Code(QChar c) { return c.unicode(); }

int HexValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

QString Shown(const QString& text) { return text; }
QString Shown(const QByteArray& bytes) { return DecodeText(bytes); }

// The escape starting with the "%" at `at`: the byte it stands for and its
// length ("%%" is 2, "%XX" is 3). Throws on a malformed escape.
template <typename Text>
std::pair<char, int> ReadEscape(const Text& text, qsizetype at) {
  if (at + 1 < text.size() && text[at + 1] == '%') return {'%', 2};
  const int high = at + 2 < text.size() ? HexValue(Code(text[at + 1])) : -1;
  const int low = at + 2 < text.size() ? HexValue(Code(text[at + 2])) : -1;
  if (high < 0 || low < 0)
    throw EUrlDecodeError(QStringLiteral("Malformed escape \"%1\" at position %2")
                              .arg(Shown(text.mid(at, 3)))
                              .arg(at + 1));
  return {static_cast<char>(high * 16 + low), 3};
}

QString DecodeEscapes(const QString& text, bool plusIsBlank) {
  QString out;
  out.reserve(text.size());
  QByteArray escaped;  // the current run of escaped bytes
  const auto flush = [&] {
    out += DecodeText(escaped);
    escaped.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == '%') {
      const auto [byte, length] = ReadEscape(text, i);
      i += length - 1;
      if (length == 3) {
        escaped += byte;
        continue;
      }
    }
    flush();
    out += (plusIsBlank && c == '+') ? QChar(' ') : c;
  }
  flush();
  return out;
}
}  // namespace

QByteArray UrlEncodeBytes(const QByteArray& bytes) {
  QByteArray out;
  out.reserve(bytes.size() * 3);
  for (const char c : bytes) {
    if (StaysUnencoded(c)) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHexDigits[Code(c) >> 4];
      out += kHexDigits[Code(c) & 0xF];
    }
  }
  return out;
}

QString UrlEncode(const QString& text) { return QString::fromLatin1(UrlEncodeBytes(text.toUtf8())); }

QByteArray UrlDecodeBytes(const QByteArray& bytes) {
  QByteArray out;
  out.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '%') {
      const auto [byte, length] = ReadEscape(bytes, i);
      out += byte;
      i += length - 1;
    } else {
      out += c == '+' ? ' ' : c;
    }
  }
  return out;
}

QString UrlDecode(const QString& text) { return DecodeEscapes(text, true); }

QString FileUrlToPath(const QString& url) {
  QString rest = url;
  rest.remove(QStringLiteral("file://"), Qt::CaseInsensitive);
  return DecodeEscapes(rest, false);
}

bool StartsWith(const QString& text, const QString& prefix) {
  return prefix.size() <= text.size() && QStringView(text).left(prefix.size()) == prefix;
}

bool EndsWith(const QString& text, const QString& suffix) {
  return suffix.size() <= text.size() && QStringView(text).right(suffix.size()) == suffix;
}

QString LeftStr(const QString& text, int n) { return n <= 0 ? QString() : text.left(n); }

QString RightStr(const QString& text, int n) { return n <= 0 ? QString() : text.right(n); }

QString EntryName(const QString& entry) {
  const qsizetype equals = entry.indexOf('=');
  return equals < 0 ? QString() : entry.left(equals).trimmed();
}

QString EntryValue(const QString& entry) {
  const qsizetype equals = entry.indexOf('=');
  if (equals < 0) return {};
  return StripQuote(StripQuote(entry.mid(equals + 1), '"'), '\'');
}

QString StripQuote(const QString& text, QChar quote) {
  QString result = text.trimmed();
  if (result.startsWith(quote)) result.remove(0, 1);
  if (result.endsWith(quote)) result.chop(1);
  return result;
}

namespace {
bool IsEnvironmentVariable(const QString& name) {
  return !name.isEmpty() && !name.contains('=') && qEnvironmentVariableIsSet(name.toLocal8Bit().constData());
}

// Cut to `limit` characters, never between the two halves of a surrogate pair.
QString CutTo(QString text, qsizetype limit) {
  if (text.size() <= limit) return text;
  text.truncate(limit);
  if (text.back().isHighSurrogate()) text.chop(1);
  return text;
}
}  // namespace

QString ExpandEnvironment(const QString& text) {
  QString out;
  qsizetype from = 0;
  while (from < text.size()) {
    const qsizetype open = text.indexOf('%', from);
    const qsizetype close = open < 0 ? -1 : text.indexOf('%', open + 1);
    if (close < 0) break;
    out += QStringView(text).mid(from, open - from);
    const QString name = text.mid(open + 1, close - open - 1);
    if (IsEnvironmentVariable(name)) {
      out += qEnvironmentVariable(name.toLocal8Bit().constData());
      from = close + 1;
    } else {
      // Not a reference: keep the text, and let its closing "%" open the next.
      out += QStringView(text).mid(open, close - open);
      from = close;
    }
  }
  out += QStringView(text).mid(from);
  return CutTo(out, kExpandedLimit);
}
