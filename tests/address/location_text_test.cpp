#include <gtest/gtest.h>

#include "address/location_text.h"

// What the engine is asked to load for the text given to OpenLocation.
TEST(ResolveLocationText, AddressesStayHostsGetAScheme_TheRestIsASearch) {
  // Plain has no %s and cannot take a search, so the searches below go to First, the earliest
  // entry with a placeholder. Second must not be used.
  const QStringList engines = {"Plain=https://plain.test/", "First=https://s.test/?q=%s", "Second=https://x.test/%s"};
  const struct {
    const char* Name;
    QString Text;
    QString Result;
  } cases[] = {
      {"scheme and //", "https://example.com/a b", "https://example.com/a b"},
      {"the blank page", "about:blank", "about:blank"},
      {"mailto", "mailto:a@b.test", "mailto:a@b.test"},
      {"script with blanks", "javascript:f(1, 2)", "javascript:f(1, 2)"},
      {"our own scheme", "varkelion-error:x", "varkelion-error:x"},
      {"file address", "file:///tmp/a.html", "file:///tmp/a.html"},
      {"file path", "/home/user/a b.html", "/home/user/a b.html"},
      {"host with a dot", "example.com", "http://example.com"},
      {"host and path", "qt.io/docs?a=1", "http://qt.io/docs?a=1"},
      {"www.w", "www.w", "http://www.w"},
      {"localhost", "localhost", "http://localhost"},
      {"localhost with port and path", "localhost:8080/x", "http://localhost:8080/x"},
      {"a word with a port", "intranet:81", "http://intranet:81"},
      {"IPv4 address", "192.168.0.1", "http://192.168.0.1"},
      {"IPv6 address with port", "[::1]:8080", "http://[::1]:8080"},
      {"trimmed", "  example.com  ", "http://example.com"},
      {"single word", "qtwidgets", "https://s.test/?q=qtwidgets"},
      {"words", "qt widgets", "https://s.test/?q=qt+widgets"},
      {"a number is no host", "3.14", "https://s.test/?q=3.14"},
      {"a dotted text with a blank", "e.g. this", "https://s.test/?q=e.g.+this"},
      {"words with a colon", "note: buy milk", "https://s.test/?q=note%3A+buy+milk"},
      {"empty", "  ", ""},
  };
  // A colon alone does not decide: intranet:81 has a port after it and loads as a host, while
  // "note: buy milk" is searched with its colon encoded as %3A.
  for (const auto& c : cases) EXPECT_EQ(ResolveLocationText(c.Text, engines), c.Result) << c.Name;
}

// Without an engine that has a %s the words come back unchanged.
TEST(ResolveLocationText, WithoutASearchPageTheTextStays) {
  EXPECT_EQ(ResolveLocationText("qt widgets", {}), "qt widgets");
  EXPECT_EQ(ResolveLocationText("qt widgets", {"Plain=https://plain.test/"}), "qt widgets");
}
