#include "util/text_codec.h"

#include <QStringDecoder>
#include <algorithm>
#include <iterator>

namespace {
// 0x80..0x9F of Windows-1252; the rest of the code page is Latin-1.
const char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
  }
  return text;
}

namespace {
QString DecodeWith(const QByteArray& bytes, QStringDecoder::Flags flags) {
  QStringDecoder utf8(QStringDecoder::Utf8, flags | QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  return DecodeWindows1252(bytes);
}
}  // namespace

QString DecodeText(const QByteArray& bytes) { return DecodeWith(bytes, QStringDecoder::Flag::Default); }

QString DecodeTextExactly(const QByteArray& bytes) {
  return DecodeWith(bytes, QStringDecoder::Flag::ConvertInitialBom);
}

std::optional<QByteArray> EncodeWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
      bytes.append(static_cast<char>(unit));
      continue;
    }
    const char16_t* const found = std::find(std::begin(kHighControls), std::end(kHighControls), unit);
    if (found == std::end(kHighControls)) return std::nullopt;
    bytes.append(static_cast<char>(0x80 + (found - std::begin(kHighControls))));
  }
  return bytes;
}
