#include "browsing/engine/empty_image.h"

namespace {
void AppendWord(QByteArray& bytes, quint16 value) {
  bytes.append(char(value & 0xff));
  bytes.append(char(value >> 8));
}

QByteArray MakeGif() {
  QByteArray gif("GIF89a");
  AppendWord(gif, 1);  // width
  AppendWord(gif, 1);  // height
  gif.append(char(0xf7));  // global colour table of 256 entries, 8 bits a colour
  gif.append(char(0));     // background colour index
  gif.append(char(0));     // no aspect ratio
  gif.append(QByteArray(256 * 3, char(0xff)));
  // Graphic control extension: colour 0 is transparent.
  gif.append("\x21\xf9\x04\x01\x00\x00\x00\x00", 8);
  // Image descriptor: the whole 1 x 1 frame, no local table.
  gif.append(char(0x2c));
  AppendWord(gif, 0);
  AppendWord(gif, 0);
  AppendWord(gif, 1);
  AppendWord(gif, 1);
  gif.append(char(0));
  // LZW with 8-bit codes: clear (256), pixel 0, end (257), 9 bits each,
  // packed from the lowest bit: 27 bits in 4 bytes.
  gif.append(char(8));
  gif.append(char(4));
  gif.append("\x00\x01\x04\x04", 4);
  gif.append(char(0));     // end of the image data
  gif.append(char(0x3b));  // trailer
  return gif;
}
}  // namespace

QUrl EmptyImageUrl() { return QUrl(QStringLiteral("%1:blocked.gif").arg(QLatin1String(kEmptyImageScheme))); }

const QByteArray& EmptyImageGif() {
  static const QByteArray gif = MakeGif();
  return gif;
}
