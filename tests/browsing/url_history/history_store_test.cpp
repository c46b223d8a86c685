#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "browsing/url_history/history_store.h"
#include "core/error_boundary.h"
#include "settings/data_files.h"
#include "util/errors.h"

namespace {
const QDate kToday(2026, 12, 16);  // a Wednesday

QDateTime At(int daysAgo, int hour = 12) { return QDateTime(kToday.addDays(-daysAgo), QTime(hour, 0)); }

QStringList Urls(const QList<THistoryEntry>& entries) {
  QStringList urls;
  for (const THistoryEntry& entry : entries) urls << entry.Url;
  return urls;
}

class HistoryStore : public testing::Test {
 protected:
  QString Path() const { return FDir.filePath("History/history.db"); }
  QTemporaryDir FDir;
};
}  // namespace

TEST_F(HistoryStore, TreeListsPeriodsThenSitesThenPages) {
  THistoryStore store(Path());
  store.AddVisit("https://www.example.com/a", "Page A", At(0, 9));
  store.AddVisit("https://example.com/b", "Page B", At(0, 10));
  store.AddVisit("https://news.test/", "News", At(0, 11));
  store.AddVisit("https://example.com/b", "Page B", At(1));
  store.AddVisit("file:///home/user/notes.html", "Notes", At(9));

  const QList<THistoryPeriod> periods = store.Periods(kToday);
  ASSERT_EQ(periods.size(), 3);
  EXPECT_EQ(periods[0].Kind, THistoryPeriod::TKind::Today);
  EXPECT_EQ(periods[1].Kind, THistoryPeriod::TKind::Yesterday);
  EXPECT_EQ(periods[2].Kind, THistoryPeriod::TKind::WeeksAgo);

  EXPECT_EQ(store.Sites(periods[0]), QStringList({"example.com", "news.test"}));
  EXPECT_EQ(Urls(store.Pages(periods[0], "example.com")),
            QStringList({"https://example.com/b", "https://www.example.com/a"}));
  EXPECT_EQ(Urls(store.Pages(periods[1], "example.com")), QStringList({"https://example.com/b"}));
  EXPECT_EQ(store.Sites(periods[2]), QStringList({""}));
}

TEST_F(HistoryStore, TitleArrivingLaterIsKeptAndAnEmptyOneErasesNothing) {
  THistoryStore store(Path());
  store.AddVisit("https://example.com/", "", At(0, 9));
  store.SetTitle("https://example.com/", "Example Domain");
  store.AddVisit("https://example.com/", "", At(0, 10));
  const QList<THistoryEntry> found = store.Find("domain");
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].Title, "Example Domain");
  EXPECT_EQ(found[0].VisitCount, 2);
  EXPECT_EQ(found[0].LastVisit, At(0, 10));
}

TEST_F(HistoryStore, FindMatchesTitleOrAddressIgnoringCaseAndTakesTextLiterally) {
  THistoryStore store(Path());
  store.AddVisit("https://example.com/strasse", "ÜBER uns", At(0));
  store.AddVisit("https://shop.test/100%25-cotton", "Shirts", At(1));
  store.AddVisit("https://other.test/", "It's here", At(2));

  EXPECT_EQ(Urls(store.Find("über")), QStringList({"https://example.com/strasse"}));
  EXPECT_EQ(Urls(store.Find("SHOP.test")), QStringList({"https://shop.test/100%25-cotton"}));
  EXPECT_EQ(Urls(store.Find("%")), QStringList({"https://shop.test/100%25-cotton"}));
  EXPECT_EQ(Urls(store.Find("'; DROP TABLE urls; --")), QStringList());
  EXPECT_EQ(Urls(store.Find("it's")), QStringList({"https://other.test/"}));
  EXPECT_EQ(store.Find("e").size(), 3);
}

TEST_F(HistoryStore, CompletionTakesPrefixesOfAddressOrHostMostVisitedThenNewestFirst) {
  THistoryStore store(Path());
  store.AddVisit("https://www.example.com/old", "Old", At(3));
  store.AddVisit("https://example.com/new", "New", At(0));
  for (int i = 0; i < 3; ++i) store.AddVisit("http://example.org/", "Often", At(5, 8 + i));
  store.AddVisit("https://notexample.com/", "Not a prefix", At(0));

  const QStringList ranked = {"http://example.org/", "https://example.com/new", "https://www.example.com/old"};
  EXPECT_EQ(Urls(store.Complete("exam")), ranked);
  EXPECT_EQ(Urls(store.Complete("EXAMPLE.")), ranked);
  EXPECT_EQ(Urls(store.Complete("www.example.c")), QStringList({"https://example.com/new", "https://www.example.com/old"}));
  EXPECT_EQ(Urls(store.Complete("https://ex")), QStringList({"https://example.com/new"}));
  EXPECT_EQ(Urls(store.Complete("exam", 1)), QStringList({"http://example.org/"}));
  EXPECT_TRUE(store.Complete("  ").isEmpty());
}

TEST_F(HistoryStore, VisitsAreWrittenInBurstsAndSurviveReopening) {
  {
    THistoryStore store(Path());
    store.AddVisit("https://example.com/", "Example", At(0));
    // Nothing is written on the navigation's own path.
    THistoryStore reader(Path());
    EXPECT_TRUE(reader.Find("example").isEmpty());
  }
  THistoryStore reopened(Path());
  EXPECT_EQ(Urls(reopened.Find("example")), QStringList({"https://example.com/"}));
}

TEST_F(HistoryStore, DeletingASiteOrAPageOfAPeriodKeepsTheRest) {
  THistoryStore store(Path());
  store.AddVisit("https://example.com/a", "A", At(0));
  store.AddVisit("https://example.com/b", "B", At(0));
  store.AddVisit("https://example.com/b", "B", At(1));
  store.AddVisit("https://news.test/", "News", At(0));
  const THistoryPeriod today = store.Periods(kToday)[0];

  store.DeleteVisits(today, "example.com", "https://example.com/b");
  EXPECT_EQ(Urls(store.Pages(today, "example.com")), QStringList({"https://example.com/a"}));
  ASSERT_EQ(store.Find("example.com/b").size(), 1);
  EXPECT_EQ(store.Find("example.com/b")[0].VisitCount, 1);

  store.DeleteVisits(today, "example.com");
  EXPECT_EQ(store.Sites(today), QStringList({"news.test"}));
  EXPECT_TRUE(store.Find("example.com/a").isEmpty());

  store.DeleteVisits(today);
  ASSERT_EQ(store.Periods(kToday).size(), 1);
  EXPECT_EQ(store.Periods(kToday)[0].Kind, THistoryPeriod::TKind::Yesterday);
}

TEST_F(HistoryStore, ClearingLeavesNoClearedTextInTheFiles) {
  const QByteArray secret = "secret-diagnosis-page";
  {
    THistoryStore store(Path());
    for (int i = 0; i < 50; ++i)
      store.AddVisit(QStringLiteral("https://clinic.test/%1/%2").arg(QString::fromLatin1(secret)).arg(i), "Visit", At(i % 9));
    store.Flush();
    store.Clear();
    EXPECT_TRUE(store.Find("clinic").isEmpty());
    store.AddVisit("https://after.test/", "After", At(0));
  }
  QDir folder(QFileInfo(Path()).absolutePath());
  for (const QString& name : folder.entryList(QDir::Files)) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(secret)) << name.toStdString();
  }
  EXPECT_EQ(THistoryStore(Path()).Find("after").size(), 1);
}

TEST_F(HistoryStore, AFileThatIsNoDatabaseIsReportedAndLeftAsItWas) {
  QDir().mkpath(QFileInfo(Path()).absolutePath());
  const QByteArray bytes(4096, 'x');
  {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  EXPECT_THROW(THistoryStore store(Path()), EFileError);
  QFile file(Path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), bytes);
}

TEST(RecordedAddress, OnlyPagesOfTheWebAndFilesAreRecorded) {
  EXPECT_TRUE(IsRecordedAddress("https://example.com/"));
  EXPECT_TRUE(IsRecordedAddress("http://example.com/"));
  EXPECT_TRUE(IsRecordedAddress("file:///tmp/page.html"));
  EXPECT_FALSE(IsRecordedAddress("about:blank"));
  EXPECT_FALSE(IsRecordedAddress("varkelion-error://certificate/1?token=x"));
  EXPECT_FALSE(IsRecordedAddress("javascript:alert(1)"));
  EXPECT_FALSE(IsRecordedAddress(""));
}

TEST(UrlHistory, AnUnreadableFileIsReportedKeptAsItIsAndThisRunRemembersInMemory) {
  const QString path = WithTrailingSeparator(HistoryFolder()) + "history.db";
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray bytes(4096, 'x');
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QStringList reported;
  SetErrorReporter([&reported](const QString& message) { reported << message; });
  UrlHistory().AddVisit("https://example.com/", "Example", QDateTime::currentDateTime());
  EXPECT_EQ(UrlHistory().Find("example").size(), 1);
  SetErrorReporter(nullptr);
  EXPECT_EQ(reported.size(), 1);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), bytes);
}
