// The once-a-day check for a newer version.
#include <gtest/gtest.h>

#include "integration/version_check.h"
#include "settings/options.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {
// Either kind of line end, lower-case keys and blanks around the equals sign are accepted, and a
// line without one is passed over.
TEST(VersionReply, OnlyTheExpectedSmallTextIsRead) {
  const std::optional<TVersionReply> reply =
      ParseVersionReply("VERSION=7.3.0\r\nVERURL=https://example.org/get\r\nverid = 731\r\nPONG=TRUE\r\nnoise\r\n");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->Version, "7.3.0");
  EXPECT_EQ(reply->VersionUrl, "https://example.org/get");
  EXPECT_EQ(reply->VersionId, 731);
  EXPECT_TRUE(reply->Pong);

  EXPECT_FALSE(ParseVersionReply(QByteArray(5000, 'a'))) << "too long";
  // The length is given because the constructor would otherwise stop at the zero byte: 7
  // characters, the zero, then 9 more make 17.
  EXPECT_FALSE(ParseVersionReply(QByteArray("VERID=9\0PONG=TRUE", 17))) << "binary";
  EXPECT_FALSE(ParseVersionReply("VERSION=\xff\xfe")) << "not UTF-8";
  // A refused address empties just that field; the reply itself still counts.
  EXPECT_EQ(ParseVersionReply("VERURL=javascript:alert(1)")->VersionUrl, "") << "only web addresses are opened";
  EXPECT_EQ(ParseVersionReply("VERURL=file:///etc/passwd")->VersionUrl, "");
  // Text that is no number becomes 0, an id that never leads to an offer.
  EXPECT_EQ(ParseVersionReply("VERID=many")->VersionId, 0);
}

TEST(VersionReply, AsksOnlyForANewerIdAndRepeatsUntilThePageAnswersPong) {
  constexpr int kToday = 46000;
  const struct {
    const char* Name;
    TVersionReply Reply;
    int Checked;
    int LastPong;
    // Empty when there is nothing to offer, else the id to remember.
    std::optional<int> NewChecked;
  } cases[] = {
      {"newer", {"7.3", "https://e.org/", 800, true}, 723, kToday, 800},
      {"id 0 never asks", {"7.3", "https://e.org/", 0, true}, 0, kToday, std::nullopt},
      {"not newer", {"7.3", "https://e.org/", 723, true}, 723, kToday, std::nullopt},
      {"no address", {"7.3", "", 800, true}, 723, kToday, std::nullopt},
      {"no pong: check again next start", {"7.3", "https://e.org/", 800, false}, 723, 0, 800},
  };
  // In the first row 800 is above 723 and there is an address, so 800 is remembered and today is
  // stored as answered. Without the pong the offer is the same, but the stored day is 0, which
  // equals no current day and so lets the next start ask again.
  for (const auto& c : cases) {
    const TVersionVerdict verdict = JudgeVersionReply(c.Reply, kToday, c.Checked);
    EXPECT_EQ(verdict.LastPong, c.LastPong) << c.Name;
    EXPECT_EQ(verdict.CheckedVersion, c.NewChecked) << c.Name;
  }
  // Pins the start of the count, which puts day 0 on 30 December 1899.
  EXPECT_EQ(DayNumber(QDate(1899, 12, 31)), 1);
}

TEST(VersionCheck, RunsOnlyWithAPageTheSwitchOnAndNoAnswerToday) {
  const QDate today(2026, 12, 21);
  // One object serves all the calls, so Start has to look at the options each time instead of once
  // in the constructor.
  TVersionCheck check(Options());
  EXPECT_FALSE(check.Start(today)) << "no version page: no check";

  Options().SetStr(TStrOption::VersionPage, "http://127.0.0.1:9/version.txt");
  Options().SetInt(TIntOption::VersionCheck, 0);
  EXPECT_FALSE(check.Start(today));
  Options().SetInt(TIntOption::VersionCheck, 1);
  // Only the stored day now stands against a start, as the page is set and the switch is on.
  Options().SetInt(TIntOption::LastPong, DayNumber(today));
  EXPECT_FALSE(check.Start(today)) << "answered today";
}

TEST(VersionCheck, ANewerVersionIsOfferedOnceAndRemembered) {
  THttpTestServer server;
  server.AddPage("/version.txt", "VERSION=7.3.0\nVERURL=https://example.org/get\nVERID=800\nPONG=TRUE\n");
  Options().SetStr(TStrOption::VersionPage, server.Url("/version.txt"));
  const QDate today(2026, 12, 21);
  TVersionCheck check(Options());
  QStringList offered;
  // Connected before the start, so the offer cannot be missed.
  QObject::connect(&check, &TVersionCheck::NewVersion,
                   [&](const QString& version, const QString& address) { offered << version << address; });

  ASSERT_TRUE(check.Start(today));
  // The stored day is the sign that the reply has been dealt with. The checks below don't wait
  // again, so the offer and the new id must be done by the time it can be seen here.
  ASSERT_TRUE(WaitFor([&] { return Options().GetInt(TIntOption::LastPong) == DayNumber(today); }));
  EXPECT_EQ(offered, QStringList({"7.3.0", "https://example.org/get"}));
  EXPECT_EQ(Options().GetInt(TIntOption::CheckedVersion), 800);
  ASSERT_EQ(server.Requests().size(), 1);
  // Only the beginning is compared, because a value follows after bust=.
  EXPECT_TRUE(server.Requests()[0].startsWith("/version.txt?ver=723&bust=")) << server.Requests()[0].toStdString();
  // The stored day is no longer today, so it is the object itself that refuses a second start.
  EXPECT_FALSE(check.Start(today.addDays(1))) << "once in the window's life";
}
}  // namespace
