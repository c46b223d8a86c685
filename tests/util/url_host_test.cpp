/*
 * Checks how a host, and the shorter domain derived from it, are read from an address; both come
 * back empty when the address has no host.
 */
#include <gtest/gtest.h>

#include "util/url_host.h"

TEST(UrlHost, GivesTheParsedHostOrEmpty) {
  const struct {
    const char* Name;
    QString Url;
    QString Host;
  } cases[] = {
      {"plain", "http://www.example.com/a?b#c", "www.example.com"},
      {"blanks around, port, user", "  https://user:pw@Example.COM:8080/x  ", "example.com"},
      {"international name in ASCII form", QString::fromUtf8("http://bücher.de/"), "xn--bcher-kva.de"},
      {"no scheme", "www.example.com", ""},
      {"no host", "about:blank", ""},
      {"unparsable", "http://exa mple.com/", ""},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlHost(c.Url), c.Host) << c.Name;
}

TEST(RegistrableDomain, KeepsTwoLabelsOrThreeAfterACountryCode) {
  const struct {
    const char* Name;
    const char* Url;
    const char* Domain;
  } cases[] = {
      {"country code keeps three labels", "http://one.two.three.uk/", "two.three.uk"},
      {"country code, exactly three labels", "http://www.example.de/", "www.example.de"},
      {"three-letter last label keeps two", "http://one.two.three/", "two.three"},
      {"long host", "http://a.b.c.example.com/", "example.com"},
      {"one dot", "http://example.com/", "example.com"},
      {"no dots", "http://intranet/", "intranet"},
      {"numeric address stays whole", "http://192.168.0.1/", "192.168.0.1"},
      {"no host", "about:blank", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RegistrableDomain(c.Url), c.Domain) << c.Name;
}
