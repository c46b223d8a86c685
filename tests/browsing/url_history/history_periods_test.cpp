#include <gtest/gtest.h>

#include "browsing/url_history/history_periods.h"

namespace {
using TKind = THistoryPeriod::TKind;
// Wednesday 16 December 2026; the week began on Monday the 14th.
const QDate kWednesday(2026, 12, 16);
const QDate kMonday(2026, 12, 14);
}  // namespace

TEST(HistoryPeriods, EachDayFallsInOnePeriod) {
  struct TCase {
    const char* Name;
    QDate Today;
    QDate Day;
    THistoryPeriod Expected;
  };
  const TCase cases[] = {
      {"today", kWednesday, kWednesday, {TKind::Today, kWednesday, kWednesday, 0}},
      {"a clock set back counts as today", kWednesday, kWednesday.addDays(3), {TKind::Today, kWednesday, kWednesday, 0}},
      {"yesterday", kWednesday, kWednesday.addDays(-1), {TKind::Yesterday, kWednesday.addDays(-1), kWednesday.addDays(-1), 0}},
      {"Monday of this week by its name", kWednesday, kMonday, {TKind::Weekday, kMonday, kMonday, 0}},
      {"Sunday is last week", kWednesday, kMonday.addDays(-1), {TKind::WeeksAgo, kMonday.addDays(-7), kMonday.addDays(-1), 1}},
      {"Monday of last week", kWednesday, kMonday.addDays(-7), {TKind::WeeksAgo, kMonday.addDays(-7), kMonday.addDays(-1), 1}},
      {"two weeks ago", kWednesday, kMonday.addDays(-8), {TKind::WeeksAgo, kMonday.addDays(-14), kMonday.addDays(-8), 2}},
      {"on a Monday, yesterday is not also in last week", kMonday, kMonday.addDays(-2),
       {TKind::WeeksAgo, kMonday.addDays(-7), kMonday.addDays(-2), 1}},
  };
  for (const TCase& c : cases) EXPECT_EQ(PeriodOfDay(c.Day, c.Today), c.Expected) << c.Name;
}

TEST(HistoryPeriods, PeriodsSinceCoverEveryDayOnceNewestFirst) {
  const QDate oldest = kMonday.addDays(-20);
  const QList<THistoryPeriod> periods = PeriodsSince(oldest, kWednesday);
  ASSERT_FALSE(periods.isEmpty());
  EXPECT_EQ(periods.first().Kind, TKind::Today);
  EXPECT_LE(periods.last().First, oldest);
  for (qsizetype i = 1; i < periods.size(); ++i) EXPECT_EQ(periods[i].Last.addDays(1), periods[i - 1].First) << i;
  EXPECT_EQ(periods.size(), 6);  // today, yesterday, Monday, 1, 2 and 3 weeks ago
}
