#pragma once

#include <QByteArray>
#include <QString>

#include "util/errors.h"

// Small string functions on addresses and name=value entries. None keeps
// state or changes its arguments.

// The empty page.
inline const QString kBlankAddress = QStringLiteral("about:blank");

// A "%" escape that is not two hexadecimal digits; names the escape and its
// position (counted from 1).
class EUrlDecodeError : public EVarkelionError {
 public:
  using EVarkelionError::EVarkelionError;
};

// Form encoding of the text's UTF-8 bytes: A-Z a-z 0-9 ! $ ' ( ) * - . @ _
// stay, a blank becomes "+", every other byte "%XX" (upper-case hex).
QString UrlEncode(const QString& text);
QByteArray UrlEncodeBytes(const QByteArray& bytes);

// "%%" is "%", "%XX" the byte XX, "+" a blank, everything else stays. Each run
// of escaped bytes is read as UTF-8 (Windows-1252 when it is not valid UTF-8),
// so the unescaped text around it is never re-read. Throws EUrlDecodeError on
// a malformed escape.
QString UrlDecode(const QString& text);
QByteArray UrlDecodeBytes(const QByteArray& bytes);

// A local path from a file address ("file:///home/a%20b.htm" gives
// "/home/a b.htm"): every "file://" (any letter case) is removed and the
// escapes are decoded. A "+" stays a "+": file addresses are not form encoded,
// and "c++.htm" is a real file name. Throws EUrlDecodeError on a malformed
// escape.
QString FileUrlToPath(const QString& url);

// Exact, case-sensitive prefix and suffix tests; an empty prefix always matches.
bool StartsWith(const QString& text, const QString& prefix);
bool EndsWith(const QString& text, const QString& suffix);

// The first / last n characters (all of them when n is larger; none when n <= 0).
QString LeftStr(const QString& text, int n);
QString RightStr(const QString& text, int n);

// The halves of a name=value entry, split at the first "=" and trimmed; the
// value also loses surrounding double, then single quotes. Both are empty
// when there is no "=".
QString EntryName(const QString& entry);
QString EntryValue(const QString& entry);
// The trimmed text without a leading and a trailing quote character.
QString StripQuote(const QString& text, QChar quote);

// Every %NAME% replaced by the environment variable NAME; unknown names stay.
// The result is cut to 511 characters.
QString ExpandEnvironment(const QString& text);
