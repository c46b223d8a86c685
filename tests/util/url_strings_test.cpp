/*
 * Checks the small string helpers for addresses, "name=value" entries and environment references,
 * mostly with tables of input and expected text. The encoder and decoder are also checked against
 * each other, and file addresses are checked for the one rule that differs from the general
 * decoder, the plus sign. Broken escapes must throw, while the cutting and splitting helpers must
 * cope with short or odd input without failing.
 */
#include <gtest/gtest.h>

#include "util/url_strings.h"

namespace {
struct TCase {
  const char* Name;
  QString Input;
  QString Expected;
};
}  // namespace

TEST(UrlEncode, KeepsOnlyTheUnreservedSetAndEscapesEveryOtherByte) {
  // A blank becomes "+", so a real plus must become %2B to survive decoding. The NUL is appended
  // as a QChar because a C string literal would end at it.
  const TCase cases[] = {
      {"blank and separators", "a b&c=d", "a+b%26c%3Dd"},
      {"kept punctuation", "AZaz09!$'()*-.@_", "AZaz09!$'()*-.@_"},
      {"tab and tilde", "\t~", "%09%7E"},
      {"other punctuation", "\"#%+,/:;<=>?[\\]^`{|}", "%22%23%25%2B%2C%2F%3A%3B%3C%3D%3E%3F%5B%5C%5D%5E%60%7B%7C%7D"},
      {"DEL and NUL", QString(QChar(0x7F)) + QChar(0), "%7F%00"},
      {"non-ASCII as UTF-8", QString::fromUtf8("é"), "%C3%A9"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEncode(c.Input), c.Expected) << c.Name;
}

// Bytes are escaped as they are: E9 gives one escape here, while the same letter passed as text is
// first turned into UTF-8 and gives two.
TEST(UrlEncode, BytesAboveAsciiGiveOneEscapeEach) {
  EXPECT_EQ(UrlEncodeBytes("\xE9"), "%E9");
  EXPECT_EQ(UrlEncodeBytes(QByteArray("\x80\xFF", 2)), "%80%FF");
}

TEST(UrlDecode, DecodesEscapesPlusAndDoublePercent) {
  // Neighbouring escapes are gathered before decoding, since %C3 and %A9 mean a letter only
  // together. A run that isn't valid UTF-8 is read as Windows-1252, and literal letters beside it
  // are left alone. "%%41" gives "%41" because the double percent is used up first and the digits
  // are then plain text.
  const TCase cases[] = {
      {"double percent", "100%%", "100%"},
      {"plus", "a+b", "a b"},
      {"upper and lower hex", "%41%42%6a", "ABj"},
      {"double percent then digits", "%%41", "%41"},
      {"UTF-8 run", "caf%C3%A9", QString::fromUtf8("café")},
      {"run that is not UTF-8 reads as Windows-1252", "%E9t%E9", QString::fromUtf8("été")},
      {"literal non-ASCII around a Windows-1252 run", QString::fromUtf8("é%E9"), QString::fromUtf8("éé")},
      {"round trip of the encoder", UrlEncode("a b&c=d/é"), QString::fromUtf8("a b&c=d/é")},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlDecode(c.Input), c.Expected) << c.Name;
  EXPECT_EQ(UrlDecodeBytes("%E9+%25"), QByteArray("\xE9 %"));
}

TEST(UrlDecode, MalformedEscapeFailsNamingTheEscapeAndItsPosition) {
  // Positions count from 1, so the percent at index 2 of "ab%4" is reported at 3. The escape named
  // has at most three characters and is shorter when the text ends early.
  const struct {
    const char* Input;
    const char* Named;
  } cases[] = {
      {"ab%4", "\"%4\" at position 3"},
      {"%zz", "\"%zz\" at position 1"},
      {"x%4g", "\"%4g\" at position 2"},
      {"50%", "\"%\" at position 3"},
  };
  for (const auto& c : cases) {
    // A plain EXPECT_THROW could not look at the message, so the exception is caught by hand and a
    // missing one is reported as a failure.
    try {
      UrlDecode(c.Input);
      ADD_FAILURE() << c.Input << " decoded";
    } catch (const EUrlDecodeError& e) {
      EXPECT_TRUE(e.Message().contains(c.Named)) << e.Message().toStdString();
    }
    EXPECT_THROW(UrlDecodeBytes(c.Input), EUrlDecodeError) << c.Input;
  }
}

TEST(FileUrlToPath, RemovesTheSchemeInAnyCaseAndDecodes) {
  const TCase cases[] = {
      {"escaped blank", "file:///home/a%20b.htm", "/home/a b.htm"},
      {"upper-case scheme", "FILE:///My%20Files/a.htm", "/My Files/a.htm"},
      {"plus is part of the name", "file:///tmp/c++.htm", "/tmp/c++.htm"},
      {"UTF-8 name", "file:///tmp/%C3%A9t%C3%A9.htm", QString::fromUtf8("/tmp/été.htm")},
      {"plain path", "/tmp/x.htm", "/tmp/x.htm"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileUrlToPath(c.Input), c.Expected) << c.Name;
  // "%.h" is no hex escape, and a file address gets no lenient treatment for it.
  EXPECT_THROW(FileUrlToPath("file:///tmp/100%.htm"), EUrlDecodeError);
}

TEST(StartsEndsWith, AreExactAndCaseSensitive) {
  EXPECT_TRUE(StartsWith("abc", "ab"));
  EXPECT_FALSE(StartsWith("abc", "ABC"));
  EXPECT_TRUE(StartsWith("abc", ""));
  EXPECT_TRUE(StartsWith("", ""));
  EXPECT_FALSE(StartsWith("ab", "abc"));
  EXPECT_TRUE(EndsWith("www.example.com", ".com"));
  EXPECT_FALSE(EndsWith("www.example.com", ".COM"));
  EXPECT_TRUE(EndsWith("abc", ""));
  EXPECT_FALSE(EndsWith("bc", "abc"));
}

TEST(LeftRightStr, ClampToTheText) {
  EXPECT_EQ(LeftStr("abcdef", 2), "ab");
  EXPECT_EQ(RightStr("abcdef", 2), "ef");
  EXPECT_EQ(LeftStr("abc", 10), "abc");
  EXPECT_EQ(RightStr("abc", 10), "abc");
  // Zero and negative counts both give empty text.
  for (const int n : {0, -1}) {
    EXPECT_EQ(LeftStr("abc", n), "") << n;
    EXPECT_EQ(RightStr("abc", n), "") << n;
  }
}

TEST(Entry, SplitsAtTheFirstEqualsTrimsAndStripsQuotes) {
  // Double quotes are taken off before single ones, so "'v'" inside double quotes ends as v; the
  // other order would leave the single quotes. Without an equals sign both halves are empty,
  // whereas "n=" still has a name.
  const struct {
    const char* Name;
    QString Entry;
    QString EntryName;
    QString EntryValue;
  } cases[] = {
      {"quoted value with equals", "t=\"x=y\"", "t", "x=y"},
      {"blanks around both halves", "  name  =  value  ", "name", "value"},
      {"single quotes", "n='v'", "n", "v"},
      {"double then single quotes", "n=\"'v'\"", "n", "v"},
      {"quote on one side only", "n=\"v", "n", "v"},
      {"no equals", "no separator", "", ""},
      {"empty value", "n=", "n", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryName(c.Entry), c.EntryName) << c.Name;
    EXPECT_EQ(EntryValue(c.Entry), c.EntryValue) << c.Name;
  }
}

// Outer blanks go first, then each end is looked at separately, so a quote on one side only is
// also removed. A lone quote gives empty text, and just one quote is taken from an end that has
// two.
TEST(StripQuote, RemovesOneQuoteAtEachEnd) {
  EXPECT_EQ(StripQuote(" \"a b\" ", '"'), "a b");
  EXPECT_EQ(StripQuote("\"\"a\"\"", '"'), "\"a\"");
  EXPECT_EQ(StripQuote("a\"", '"'), "a");
  EXPECT_EQ(StripQuote("\"", '"'), "");
  EXPECT_EQ(StripQuote("'a'", '"'), "'a'");
}

TEST(ExpandEnvironment, ReplacesKnownReferencesAndKeepsTheRest) {
  qputenv("VK_TOOL_DIR", "/opt/tool");
  qputenv("VK_EMPTY", "");
  // Removed explicitly, so a variable set outside the test can't turn the unknown case into a
  // known one.
  qunsetenv("VK_UNKNOWN");
  // When a name is unknown its opening percent stays as text and the search goes on from the next
  // percent, which may open a known name: that is how "%VK_UNKNOWN%VK_TOOL_DIR%" still expands its
  // second half. A variable that is defined but empty is replaced by nothing, unlike an unknown
  // one.
  const TCase cases[] = {
      {"known", "%VK_TOOL_DIR%/bin", "/opt/tool/bin"},
      {"unknown stays", "%VK_UNKNOWN%/bin", "%VK_UNKNOWN%/bin"},
      {"unknown then known", "%VK_UNKNOWN%VK_TOOL_DIR%", "%VK_UNKNOWN/opt/tool"},
      {"lone percent before a reference", "50% of %VK_TOOL_DIR%", "50% of /opt/tool"},
      {"defined but empty", "a%VK_EMPTY%b", "ab"},
      {"unclosed", "%VK_TOOL_DIR", "%VK_TOOL_DIR"},
      {"no references", "plain", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandEnvironment(c.Input), c.Expected) << c.Name;
}

TEST(ExpandEnvironment, CutsTheResultTo511Characters) {
  // Two references give 800 characters, well over the limit.
  qputenv("VK_LONG", QByteArray(400, 'x'));
  const QString expanded = ExpandEnvironment("%VK_LONG%%VK_LONG%");
  EXPECT_EQ(expanded, QString(511, 'x'));
  // The emoji takes two UTF-16 units, making 512. A cut at 511 would split it, so the whole pair
  // is dropped and 510 characters remain.
  EXPECT_EQ(ExpandEnvironment(QString(510, 'a') + QString::fromUtf8("😀")), QString(510, 'a'))
      << "a surrogate pair is never cut in half";
}
