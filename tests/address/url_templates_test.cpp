/*
 * Checks two ways of putting a page's address into another address. FillToolTemplate inserts the
 * address or its domain as it is, while FormatTranslation encodes the address and hands it to a
 * format string as the single argument.
 */
#include <gtest/gtest.h>

#include "address/url_templates.h"

TEST(FillToolTemplate, ReplacesEveryPlaceholderOnce) {
  const QString page = "https://www.example.co.uk/a?b=1";
  const struct {
    const char* Name;
    QString Template;
    QString Result;
  } cases[] = {
      {"two {url}", "https://t.test/?u={url}&v={url}", "https://t.test/?u=" + page + "&v=" + page},
      {"{domain}", "https://t.test/?d={domain}", "https://t.test/?d=example.co.uk"},
      {"capitals are not placeholders", "https://t.test/?u={URL}&d={Domain}", "https://t.test/?u={URL}&d={Domain}"},
      {"none", "https://t.test/", "https://t.test/"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillToolTemplate(c.Template, page), c.Result) << c.Name;
  EXPECT_EQ(FillToolTemplate("{url} {domain}", "http://a.test/{domain}"), "http://a.test/{domain} a.test")
      << "an address holding a placeholder is not filled in again";
}

TEST(FormatTranslation, FormatsTheEncodedAddressAsTheOneTextArgument) {
  const QString page = "http://a.test/?x=1";
  // The encoded text has 30 characters, so a width of 40 adds 10 blanks and a precision of 4
  // leaves http.
  const QString encoded = "http%3A%2F%2Fa.test%2F%3Fx%3D1";
  const struct {
    const char* Name;
    QString Template;
    QString Result;
  } cases[] = {
      {"%s", "https://tr.test/?u=%s&tl=en", "https://tr.test/?u=" + encoded + "&tl=en"},
      {"%% gives %", "https://tr.test/?p=100%%&u=%s", "https://tr.test/?p=100%&u=" + encoded},
      {"argument index", "https://tr.test/?u=%0:s", "https://tr.test/?u=" + encoded},
      {"the index may name the argument again", "%s|%0:s", encoded + "|" + encoded},
      {"precision", "u=%.4s", "u=http"},
      {"width", "[%40s]", "[" + encoded.rightJustified(40) + "]"},
      {"left aligned", "[%-40s]", "[" + encoded.leftJustified(40) + "]"},
      {"no directive", "https://tr.test/", "https://tr.test/"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTranslation(c.Template, page), c.Result) << c.Name;
}

TEST(FormatTranslation, ADirectiveTheOneTextCannotFillIsAFormatError) {
  // An encoded character such as %3D reads as a directive here, so a template must double its
  // percent sign. Arguments are counted from 0, which makes %1:s ask for a second one.
  for (const char* bad : {"https://tr.test/?a=%s&b=%s", "https://tr.test/?n=%d", "https://tr.test/%3D%s",
                          "https://tr.test/?u=%1:s", "https://tr.test/?u=%", "https://tr.test/?u=%-"})
    EXPECT_THROW(FormatTranslation(bad, "http://a.test/"), ETemplateFormatError) << bad;
}
