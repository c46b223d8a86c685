#include "browsing/url_history/history_periods.h"

#include <algorithm>

namespace {
QDate StartOfWeek(const QDate& day) { return day.addDays(1 - day.dayOfWeek()); }

// Last week ends before yesterday when today is Monday: yesterday is its
// own period.
THistoryPeriod WeeksAgo(int weeks, const QDate& today) {
  const QDate weekStart = StartOfWeek(today).addDays(-7 * weeks);
  const QDate last = std::min(weekStart.addDays(6), today.addDays(-2));
  return {THistoryPeriod::TKind::WeeksAgo, weekStart, last, weeks};
}
}  // namespace

THistoryPeriod PeriodOfDay(const QDate& day, const QDate& today) {
  using TKind = THistoryPeriod::TKind;
  if (day >= today) return {TKind::Today, today, today, 0};
  if (day == today.addDays(-1)) return {TKind::Yesterday, day, day, 0};
  const QDate weekStart = StartOfWeek(today);
  if (day >= weekStart) return {TKind::Weekday, day, day, 0};
  const int weeks = static_cast<int>((weekStart.toJulianDay() - day.toJulianDay() - 1) / 7) + 1;
  return WeeksAgo(weeks, today);
}

QList<THistoryPeriod> PeriodsSince(const QDate& oldest, const QDate& today) {
  QList<THistoryPeriod> periods;
  for (QDate day = today; day >= oldest || periods.isEmpty();) {
    const THistoryPeriod period = PeriodOfDay(day, today);
    periods.append(period);
    day = period.First.addDays(-1);
  }
  return periods;
}
