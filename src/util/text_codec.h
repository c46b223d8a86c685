#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Text files of the program are UTF-8. Files copied from an older
// installation are 8-bit Windows-1252; a file that is not valid UTF-8 is read
// as that, so its text survives.
QString DecodeText(const QByteArray& bytes);
// The same for text that is data rather than a file (a stored value): a
// byte-order mark at its start is a character of the text and is kept.
QString DecodeTextExactly(const QByteArray& bytes);

// Windows-1252 bytes to text (the five unassigned bytes map to the C1
// controls of the same value, as the platform's converter does).
QString DecodeWindows1252(const QByteArray& bytes);

// Text to Windows-1252 bytes; none when a character has no byte there.
std::optional<QByteArray> EncodeWindows1252(const QString& text);
