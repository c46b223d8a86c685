// The address blocker as a request filter.
#include <gtest/gtest.h>

#include "browsing/blocking/blocker/blocker.h"

namespace {
TPageRequest Request(const char* address) {
  TPageRequest request;
  request.Address = QString::fromLatin1(address);
  request.Url = QUrl(request.Address);
  return request;
}
}  // namespace

TEST(Blocker, AnswersBlockedWebAddressesWithTheImageAndCountsThem) {
  // The test does not hand the blocker to TRequestFilters; the blocker takes its place among the
  // filters itself.
  TBlocker blocker;
  blocker.SetList({"ads.", "$ads.good.", "ftp://ads."});
  blocker.SetEnabled(true);

  // Entries match with regard to letter case, yet the upper-case host is blocked by ads., so the
  // host is compared in lower case.
  EXPECT_EQ(TRequestFilters::Verdict(Request("http://ADS.example.com/x.gif")), TRequestVerdict::EmptyImage);
  EXPECT_EQ(TRequestFilters::Verdict(Request("https://ads.good.com/")), TRequestVerdict::Allow);
  EXPECT_EQ(TRequestFilters::Verdict(Request("https://news.example.com/")), TRequestVerdict::Allow);
  // Only http and https requests pass the list.
  EXPECT_EQ(TRequestFilters::Verdict(Request("ftp://ads.example.com/")), TRequestVerdict::Allow);
  // Of the four requests, the exception, the unlisted host and the ftp address do not count.
  EXPECT_EQ(blocker.BlockedCount(), 1);

  blocker.SetEnabled(false);
  EXPECT_EQ(TRequestFilters::Verdict(Request("http://ads.example.com/")), TRequestVerdict::Allow);
  EXPECT_EQ(blocker.BlockedCount(), 1);
}

TEST(Blocker, ANewListReplacesTheOldOneWhole) {
  TBlocker blocker;
  blocker.SetList({"old."});
  blocker.SetEnabled(true);
  blocker.SetList({"new.", "New."});
  // The two new entries differ in letter case alone, and the first one stays.
  EXPECT_EQ(blocker.List(), QStringList({"new."}));
  EXPECT_EQ(blocker.Verdict(Request("http://old.example/")), TRequestVerdict::Allow);
  EXPECT_EQ(blocker.Verdict(Request("http://new.example/")), TRequestVerdict::EmptyImage);
}
