#include "browsing/url_history/history_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <QPointer>

#include "core/error_boundary.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "util/errors.h"

namespace {
QString WithoutWww(const QString& host) {
  return host.startsWith(QLatin1String("www.")) ? host.mid(4) : host;
}

QString SiteOf(const QString& url) { return WithoutWww(QUrl(url).host().toLower()); }

// The address as completion compares it: no scheme, no "www.", folded.
QString BareAddress(const QString& url) {
  QString bare = url;
  const qsizetype scheme = bare.indexOf(QLatin1String("://"));
  if (scheme > 0) bare = bare.mid(scheme + 3);
  return WithoutWww(bare.toCaseFolded());
}

QString SearchText(const QString& title, const QString& url) { return (title + u'\n' + url).toCaseFolded(); }

QString ErrorText(const QSqlError& error) {
  return Language().GetText("URL_HISTORY", "DatabaseError") + u'\n' + error.text();
}

// A null text would be stored as NULL.
QString NotNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

qint64 StartOf(const QDate& day) { return day.startOfDay().toMSecsSinceEpoch(); }

class TQuery {
 public:
  TQuery(const QString& connection, const QString& statement) : FQuery(QSqlDatabase::database(connection, false)) {
    if (!FQuery.prepare(statement)) Fail();
  }
  TQuery& Bind(const QVariant& value) {
    FQuery.addBindValue(value);
    return *this;
  }
  QSqlQuery& Run() {
    if (!FQuery.exec()) Fail();
    return FQuery;
  }

 private:
  [[noreturn]] void Fail() {
    throw EFileError(ErrorText(FQuery.lastError()));
  }
  QSqlQuery FQuery;
};

QList<THistoryEntry> Entries(QSqlQuery& query) {
  QList<THistoryEntry> entries;
  while (query.next())
    entries.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                    QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong())});
  return entries;
}
}  // namespace

THistoryStore::THistoryStore(const QString& databasePath, QObject* parent)
    : QObject(parent),
      FConnection(QStringLiteral("vk_history_%1").arg(reinterpret_cast<quintptr>(this))) {
  if (databasePath != QLatin1String(":memory:")) QDir().mkpath(QFileInfo(databasePath).absolutePath());
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
  db.setDatabaseName(databasePath);
  try {
    if (!db.open()) throw EFileError(ErrorText(db.lastError()));
    CreateSchema();
  } catch (...) {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnection);
    throw;
  }
  FWriteTimer.setSingleShot(true);
  FWriteTimer.setInterval(kWriteDelayMs);
  connect(&FWriteTimer, &QTimer::timeout, this, [this] { RunReportingErrors([this] { Flush(); }); });
}

THistoryStore::~THistoryStore() {
  RunReportingErrors([this] { Flush(); });
  {
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(FConnection);
}

void THistoryStore::Exec(const QString& statement) { TQuery(FConnection, statement).Run(); }

void THistoryStore::CreateSchema() {
  Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
  Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  Exec(QStringLiteral("PRAGMA secure_delete=ON"));
  Exec(QStringLiteral("PRAGMA foreign_keys=ON"));
  Exec(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS urls (id INTEGER PRIMARY KEY, url TEXT NOT NULL UNIQUE, title TEXT NOT NULL,"
      " site TEXT NOT NULL, bare TEXT NOT NULL, search TEXT NOT NULL, visit_count INTEGER NOT NULL,"
      " last_visit INTEGER NOT NULL)"));
  Exec(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS visits (id INTEGER PRIMARY KEY,"
      " url_id INTEGER NOT NULL REFERENCES urls(id) ON DELETE CASCADE, time INTEGER NOT NULL)"));
  Exec(QStringLiteral("CREATE INDEX IF NOT EXISTS visits_time ON visits(time)"));
  Exec(QStringLiteral("CREATE INDEX IF NOT EXISTS visits_url ON visits(url_id)"));
}

void THistoryStore::AddVisit(const QString& url, const QString& title, const QDateTime& when) {
  FPending.append({true, url, title, when.toMSecsSinceEpoch()});
  if (!FWriteTimer.isActive()) FWriteTimer.start();
}

void THistoryStore::SetTitle(const QString& url, const QString& title) {
  if (title.isEmpty()) return;
  FPending.append({false, url, title, 0});
  if (!FWriteTimer.isActive()) FWriteTimer.start();
}

void THistoryStore::ForgetVisit(const QString& url) {
  for (qsizetype i = FPending.size() - 1; i >= 0; --i) {
    if (!FPending[i].Visit || FPending[i].Url != url) continue;
    FPending.removeAt(i);
    return;
  }
}

void THistoryStore::Flush() {
  FWriteTimer.stop();
  if (FPending.isEmpty()) return;
  const QList<TPending> pending = std::exchange(FPending, {});
  QSqlDatabase db = QSqlDatabase::database(FConnection, false);
  db.transaction();
  try {
    TQuery upsert(FConnection, QStringLiteral(
        "INSERT INTO urls (url, title, site, bare, search, visit_count, last_visit) VALUES (?, ?, ?, ?, ?, 1, ?)"
        " ON CONFLICT(url) DO UPDATE SET visit_count = visit_count + 1, last_visit = MAX(last_visit, excluded.last_visit),"
        " title = CASE WHEN excluded.title <> '' THEN excluded.title ELSE title END,"
        " search = CASE WHEN excluded.title <> '' THEN excluded.search ELSE search END"));
    TQuery visit(FConnection, QStringLiteral("INSERT INTO visits (url_id, time) SELECT id, ? FROM urls WHERE url = ?"));
    TQuery title(FConnection, QStringLiteral("UPDATE urls SET title = ?, search = ? WHERE url = ?"));
    for (const TPending& item : pending) {
      if (item.Visit) {
        upsert.Bind(item.Url).Bind(NotNull(item.Title)).Bind(NotNull(SiteOf(item.Url)));
        upsert.Bind(NotNull(BareAddress(item.Url)));
        upsert.Bind(SearchText(item.Title, item.Url)).Bind(item.Time).Run();
        visit.Bind(item.Time).Bind(item.Url).Run();
      } else {
        title.Bind(item.Title).Bind(SearchText(item.Title, item.Url)).Bind(item.Url).Run();
      }
    }
  } catch (...) {
    db.rollback();
    throw;
  }
  db.commit();
  Q_EMIT Changed();
}

QList<THistoryPeriod> THistoryStore::Periods(const QDate& today) {
  Flush();
  TQuery query(FConnection, QStringLiteral("SELECT MIN(time) FROM visits"));
  QSqlQuery& oldest = query.Run();
  if (!oldest.next() || oldest.value(0).isNull()) return {};
  const QDate first = QDateTime::fromMSecsSinceEpoch(oldest.value(0).toLongLong()).date();
  QList<THistoryPeriod> periods;
  for (const THistoryPeriod& period : PeriodsSince(first, today)) {
    TQuery any(FConnection, QStringLiteral("SELECT 1 FROM visits WHERE time >= ? AND time < ? LIMIT 1"));
    if (any.Bind(StartOf(period.First)).Bind(StartOf(period.Last.addDays(1))).Run().next()) periods.append(period);
  }
  return periods;
}

QStringList THistoryStore::Sites(const THistoryPeriod& period) {
  Flush();
  TQuery query(FConnection, QStringLiteral(
      "SELECT DISTINCT urls.site FROM visits JOIN urls ON urls.id = visits.url_id"
      " WHERE visits.time >= ? AND visits.time < ? ORDER BY urls.site"));
  QSqlQuery& rows = query.Bind(StartOf(period.First)).Bind(StartOf(period.Last.addDays(1))).Run();
  QStringList sites;
  while (rows.next()) sites.append(rows.value(0).toString());
  return sites;
}

QList<THistoryEntry> THistoryStore::Pages(const THistoryPeriod& period, const QString& site) {
  Flush();
  TQuery query(FConnection, QStringLiteral(
      "SELECT urls.url, urls.title, COUNT(*), MAX(visits.time) AS seen FROM visits JOIN urls ON urls.id = visits.url_id"
      " WHERE visits.time >= ? AND visits.time < ? AND urls.site = ? GROUP BY urls.id ORDER BY seen DESC"));
  return Entries(query.Bind(StartOf(period.First)).Bind(StartOf(period.Last.addDays(1))).Bind(NotNull(site)).Run());
}

QList<THistoryEntry> THistoryStore::Find(const QString& text, int limit) {
  Flush();
  TQuery query(FConnection, QStringLiteral(
      "SELECT url, title, visit_count, last_visit FROM urls WHERE instr(search, ?) > 0"
      " ORDER BY last_visit DESC LIMIT ?"));
  return Entries(query.Bind(text.toCaseFolded()).Bind(limit).Run());
}

QList<THistoryEntry> THistoryStore::Complete(const QString& prefix, int limit) {
  Flush();
  const QString folded = prefix.trimmed().toCaseFolded();
  if (folded.isEmpty()) return {};
  TQuery query(FConnection, QStringLiteral(
      "SELECT url, title, visit_count, last_visit FROM urls WHERE instr(lower(url), ?) = 1 OR instr(bare, ?) = 1"
      " ORDER BY visit_count DESC, last_visit DESC LIMIT ?"));
  // With a scheme typed, only the whole address can begin with it.
  const QVariant bare = folded.contains(QLatin1String("://")) ? QVariant() : QVariant(BareAddress(folded));
  return Entries(query.Bind(folded).Bind(bare).Bind(limit).Run());
}

void THistoryStore::DeleteVisits(const THistoryPeriod& period, const QString& site, const QString& url) {
  Flush();
  TQuery query(FConnection, QStringLiteral(
      "DELETE FROM visits WHERE time >= ? AND time < ? AND url_id IN"
      " (SELECT id FROM urls WHERE (? IS NULL OR site = ?) AND (? IS NULL OR url = ?))"));
  const auto orNull = [](const QString& text) { return text.isNull() ? QVariant() : QVariant(text); };
  query.Bind(StartOf(period.First)).Bind(StartOf(period.Last.addDays(1)));
  query.Bind(orNull(site)).Bind(orNull(site)).Bind(orNull(url)).Bind(orNull(url)).Run();
  RemoveUnvisited();
  Q_EMIT Changed();
}

// Addresses keep the count and last time of the visits still listed.
void THistoryStore::RemoveUnvisited() {
  Exec(QStringLiteral("DELETE FROM urls WHERE id NOT IN (SELECT url_id FROM visits)"));
  Exec(QStringLiteral(
      "UPDATE urls SET visit_count = (SELECT COUNT(*) FROM visits WHERE url_id = urls.id),"
      " last_visit = (SELECT MAX(time) FROM visits WHERE url_id = urls.id)"));
}

void THistoryStore::Clear() {
  FWriteTimer.stop();
  FPending.clear();
  Exec(QStringLiteral("DELETE FROM visits"));
  Exec(QStringLiteral("DELETE FROM urls"));
  // The log keeps copies of the deleted pages until it is written back
  // into the file and emptied; VACUUM then rebuilds the file without the
  // freed pages.
  Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  Exec(QStringLiteral("VACUUM"));
  Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  Q_EMIT Changed();
}

THistoryStore& UrlHistory() {
  static QPointer<THistoryStore> store;
  if (!store) {
    try {
      store = new THistoryStore(WithTrailingSeparator(HistoryFolder()) + QStringLiteral("history.db"),
                                QCoreApplication::instance());
    } catch (const EVarkelionError& failure) {
      // The file stays as it is for the user to look at; this run keeps its
      // history in memory.
      ReportError(failure.Message());
      store = new THistoryStore(QStringLiteral(":memory:"), QCoreApplication::instance());
    }
  }
  return *store;
}

bool IsRecordedAddress(const QString& url) {
  const QString scheme = QUrl(url).scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp") ||
         scheme == QLatin1String("file");
}
