#pragma once

#include <QDate>
#include <QList>

// The first level of the history tree: the days and weeks visits fall in,
// seen from today. Today and yesterday, then each earlier day of this week
// (weeks start on Monday) by its name, then whole weeks counted back from
// the start of this week.
struct THistoryPeriod {
  enum class TKind { Today, Yesterday, Weekday, WeeksAgo };
  TKind Kind = TKind::Today;
  QDate First;    // first day of the period
  QDate Last;     // last day, inclusive
  int Weeks = 0;  // WeeksAgo: 1 is last week

  bool operator==(const THistoryPeriod&) const = default;
};

// The period a day belongs to; a day after today counts as today (a clock
// set back must not hide visits).
THistoryPeriod PeriodOfDay(const QDate& day, const QDate& today);
// Every period from today back to the one that holds oldest, newest first.
QList<THistoryPeriod> PeriodsSince(const QDate& oldest, const QDate& today);
