#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "browsing/url_history/history_periods.h"

// One address of the history as the side bar, its search and the address
// bar's completion list it.
struct THistoryEntry {
  QString Url;
  QString Title;
  int VisitCount = 0;
  QDateTime LastVisit;
};

// The history of visited pages in an SQLite database: one row per address
// (title, visit count, last visit) and one per visit. Visits and titles are
// queued and written together, in one transaction a moment after the first
// of a burst, so a page load never waits for the disk; every query writes
// the queue first. The database runs in WAL mode with synchronous=NORMAL: a
// crash loses at most the last commit, never the file. Every text from pages
// reaches SQL only as a bound value.
class THistoryStore : public QObject {
  Q_OBJECT

 public:
  // Opens (and creates) the database file; its folder is made when missing.
  // Throws EFileError when the file cannot be opened as a database.
  explicit THistoryStore(const QString& databasePath, QObject* parent = nullptr);
  ~THistoryStore() override;

  static constexpr int kWriteDelayMs = 1000;

  // A completed visit of url at time when; title may still be empty.
  void AddVisit(const QString& url, const QString& title, const QDateTime& when);
  // The page's title arrived after its visit.
  void SetTitle(const QString& url, const QString& title);
  // The page of the last visit of url failed to load: that visit is dropped
  // while it still waits to be written.
  void ForgetVisit(const QString& url);
  // Writes the queue now (also done by every query and at destruction).
  void Flush();

  // The tree: the periods that hold visits (newest first), the sites
  // visited in a period (by name) and a site's pages in it (last visit
  // first). A site is the address's host without "www."; addresses without
  // a host (files) are the site "".
  QList<THistoryPeriod> Periods(const QDate& today);
  QStringList Sites(const THistoryPeriod& period);
  QList<THistoryEntry> Pages(const THistoryPeriod& period, const QString& site);

  // Addresses whose title or address contains text, letter case ignored,
  // last visit first.
  QList<THistoryEntry> Find(const QString& text, int limit = 500);
  // Addresses that begin with prefix (letter case ignored), with or without
  // their scheme and "www.": the address bar's completion, most visited
  // first, then the most recent.
  QList<THistoryEntry> Complete(const QString& prefix, int limit = 20);

  // Forgets the visits of a period, of one site in it (site given), or of
  // one page in it (url given).
  void DeleteVisits(const THistoryPeriod& period, const QString& site = QString(), const QString& url = QString());
  // Removes every row. Deleted content is overwritten in the file and the
  // file is compacted, so no cleared text stays readable in it.
  void Clear();

 Q_SIGNALS:
  // Rows were written or removed.
  void Changed();

 private:
  struct TPending {
    bool Visit = false;
    QString Url;
    QString Title;
    qint64 Time = 0;
  };

  void CreateSchema();
  void Exec(const QString& statement);
  void RemoveUnvisited();

  QString FConnection;
  QList<TPending> FPending;
  QTimer FWriteTimer;
};

// The store of this process, on HistoryFolder() + "history.db"; opened on
// first use.
THistoryStore& UrlHistory();

// Whether a completed navigation belongs in the history: web, ftp and file
// pages; never the blank page, our error pages or other internal pages.
bool IsRecordedAddress(const QString& url);
