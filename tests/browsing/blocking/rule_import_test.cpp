// Block-list entries from hosts files and adblock-style lists.
#include <gtest/gtest.h>

#include "browsing/blocking/compiled_list.h"
#include "browsing/blocking/rule_import.h"

TEST(RuleImport, TakesHostsLinesAndPlainDomainRulesAndSkipsTheRest) {
  // A hosts name becomes one entry that ends in a slash. A domain rule becomes two, the host
  // itself and the same with *. in front for its subdomains. Names come out in lower case, and the
  // repeated banner rule adds nothing.
  const TRuleImport import = ImportBlockRules(QStringLiteral(
      "# a hosts file\r\n"
      "127.0.0.1 localhost\r\n"
      "0.0.0.0 Tracker.Example.com  # comment\n"
      "0.0.0.0\tads.example.net ads2.example.net\n"
      "127.0.0.1 not_a host!\n"
      "! an adblock list\n"
      "[Adblock Plus 2.0]\n"
      "||adserver.example.org^\n"
      "||cdn.example.org/ads/banner.js\n"
      "||third.example.org^$third-party\n"
      "@@||good.example.org^\n"
      "example.com##.ad\n"
      "/banner[0-9]+/\n"
      "||wild*.example.org^\n"
      "||cdn.example.org/ads/banner.js\n"
      "\n"));
  EXPECT_EQ(import.Entries, QStringList({"tracker.example.com/", "ads.example.net/", "ads2.example.net/",
                                         "adserver.example.org/", "*.adserver.example.org/",
                                         "cdn.example.org/ads/banner.js", "*.cdn.example.org/ads/banner.js"}));
  // The six are the line with not_a host!, the $third-party option, the @@ exception, the ## rule,
  // the pattern between slashes and the wild* host. Comments, the header, localhost and the blank
  // line are not counted.
  EXPECT_EQ(import.SkippedLines, 6);
}

// What the imported entries mean once in the list.
TEST(RuleImport, ADomainRuleBlocksTheHostAndItsSubdomainsAHostsLineTheHostAlone) {
  const TCompiledList list(SortedBlockList(
      ImportBlockRules(QStringLiteral("||ads.example.org^\n0.0.0.0 track.example.net\n")).Entries));
  EXPECT_EQ(list.Verdict(u"https://ads.example.org/x.js"), TListVerdict::Blocked);
  EXPECT_EQ(list.Verdict(u"http://eu.ads.example.org/"), TListVerdict::Blocked);
  // One entry must start where the host starts and the other needs a dot before ads, so neither
  // fits.
  EXPECT_EQ(list.Verdict(u"http://badads.example.org/"), TListVerdict::NoMatch);
  EXPECT_EQ(list.Verdict(u"http://track.example.net/p"), TListVerdict::Blocked);
  EXPECT_EQ(list.Verdict(u"http://sub.track.example.net/p"), TListVerdict::NoMatch);
}
