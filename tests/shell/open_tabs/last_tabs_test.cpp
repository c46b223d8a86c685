#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <csignal>

#include "platform/good_copies.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/data_files.h"
#include "shell/open_tabs/last_tabs.h"
#include "util/errors.h"

namespace {
QString LastFile() { return DataFolder() + ListFiles::kLastOpenSites; }

QByteArray LastFileBytes() {
  QFile file(LastFile());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TSavedTab Tab(int pageIndex, const QString& address) { return TSavedTab{pageIndex, false, false, address}; }
TSavedTab Hidden(int pageIndex, const QString& address) { return TSavedTab{pageIndex, true, false, address}; }
TSavedTab Closing(int pageIndex, const QString& address) { return TSavedTab{pageIndex, false, true, address}; }

struct TLinesCase {
  const char* Label;
  QList<TSavedTab> Tabs;
  QStringList Expected;
};

void PrintTo(const TLinesCase& c, std::ostream* out) { *out << c.Label; }

class OpenTabLinesTest : public ::testing::TestWithParam<TLinesCase> {};

TEST_P(OpenTabLinesTest, WritesTheRightMostTabFirst) { EXPECT_EQ(OpenTabLines(GetParam().Tabs), GetParam().Expected); }

INSTANTIATE_TEST_SUITE_P(
    Tabs, OpenTabLinesTest,
    ::testing::Values(
        TLinesCase{"three_tabs", {Tab(0, "http://a/"), Tab(1, "http://b/"), Tab(2, "http://c/")},
                   {"url3=http://c/", "url2=http://b/", "url1=http://a/"}},
        TLinesCase{"given_in_any_order", {Tab(1, "http://b/"), Tab(0, "http://a/")}, {"url2=http://b/", "url1=http://a/"}},
        TLinesCase{"query_with_equals", {Tab(0, "http://q/?a=1&b==2")}, {"url1=http://q/?a=1&b==2"}},
        TLinesCase{"left_out",
                   {Hidden(0, "http://hidden/"), Closing(1, "http://closing/"), Tab(2, ""),
                    Tab(3, "javascript:void(0)"), Tab(4, "http://kept/")},
                   {"url5=http://kept/"}},
        TLinesCase{"javascript_prefix_compared_exactly", {Tab(0, "JavaScript:x"), Tab(1, " javascript:y")},
                   {"url2= javascript:y", "url1=JavaScript:x"}},
        TLinesCase{"gap_from_a_hidden_page", {Tab(0, "http://a/"), Hidden(1, "http://h/"), Tab(2, "http://c/")},
                   {"url3=http://c/", "url1=http://a/"}},
        TLinesCase{"no_tabs", {}, {}}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(LastTabs, SavedTabsComeBackAsWritten) {
  SaveOpenTabs({Tab(0, "http://a/?x=1"), Tab(1, "http://b/")});
  EXPECT_EQ(LastFileBytes(), "url2=http://b/\r\nurl1=http://a/?x=1\r\n");
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=http://b/", "url1=http://a/?x=1"}));

  SaveOpenTabs({Tab(0, "http://c/")});
  EXPECT_EQ(LastFileBytes(), "url1=http://c/\r\n") << "the file is replaced whole";
}

TEST(LastTabs, TitlesAreKeptBesideTheListForTheSameTabsOnly) {
  SaveOpenTabs({{0, false, false, "http://a/", "a = b"}, {1, false, false, "http://b/", "B"},
                {2, true, false, "http://hidden/", "Hidden"}});
  EXPECT_EQ(LastFileBytes(), "url2=http://b/\r\nurl1=http://a/\r\n") << "last.dat keeps its format";
  const TOpenTabTitles titles;
  EXPECT_EQ(titles.TitleOf("url1", "http://a/"), "a = b");
  EXPECT_EQ(titles.TitleOf("URL2", "http://b/"), "B");
  EXPECT_EQ(titles.TitleOf("url2", "http://a/"), "") << "the titles of another save";
  EXPECT_EQ(titles.TitleOf("url3", "http://hidden/"), "");

  QFile::remove(DataFolder() + ListFiles::kLastOpenTitles);
  EXPECT_EQ(TOpenTabTitles().TitleOf("url1", "http://a/"), "");
}

void WriteLastFile(const QByteArray& bytes) {
  QFile file(LastFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

struct TDamage {
  const char* Label;
  QByteArray Bytes;
};

class DamagedLastFileTest : public ::testing::TestWithParam<TDamage> {};

TEST_P(DamagedLastFileTest, ComesBackFromTheNewestGoodCopyWithAMessage) {
  SaveOpenTabs({Tab(0, "http://a/"), Tab(1, "http://b/")});
  WriteLastFile(GetParam().Bytes);
  QString restoredFrom;
  EXPECT_EQ(LoadOpenTabs(&restoredFrom), QStringList({"url2=http://b/", "url1=http://a/"}));
  EXPECT_EQ(restoredFrom, GoodCopyPath(LastFile(), 1));
  EXPECT_EQ(LastFileBytes(), "url2=http://b/\r\nurl1=http://a/\r\n") << "put back in place";
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedLastFileTest,
                         ::testing::Values(TDamage{"empty", QByteArray()}, TDamage{"zeros", QByteArray(64, '\0')},
                                           TDamage{"no_address", QByteArray("url1=\r\nnothing\r\n")}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(LastTabs, AnEmptyListIsNotKeptAsAGoodCopy) {
  SaveOpenTabs({Tab(0, "http://a/")});
  SaveOpenTabs({});
  EXPECT_EQ(LastFileBytes(), "");
  QString restoredFrom;
  EXPECT_EQ(LoadOpenTabs(&restoredFrom), QStringList({"url1=http://a/"}));
  WriteLastFile("");
  QFile::remove(GoodCopyPath(LastFile(), 1));
  restoredFrom.clear();
  EXPECT_EQ(LoadOpenTabs(&restoredFrom), QStringList()) << "without a copy an empty file stays an empty list";
  EXPECT_EQ(restoredFrom, QString());
}

TEST(LastTabs, AFileThatWasDeletedIsNotBroughtBackFromItsCopies) {
  SaveOpenTabs({Tab(0, "http://private/")});
  QFile::remove(LastFile());
  QString restoredFrom;
  EXPECT_EQ(LoadOpenTabs(&restoredFrom), QStringList());
  EXPECT_EQ(restoredFrom, QString());
}

TEST(LastTabs, TheRegistryListOfEarlierVersionsIsMovedToTheFileOnce) {
  const QString key = QString::fromLatin1(RegistryPaths::kSettingsKey) + "\\Last Open Sites";
  TRegHive& hive = Registry().CurrentUser();
  hive.WriteString(key, "url2", "http://b/");
  hive.WriteString(key, "url1", "http://a/?q=1");

  EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=http://b/", "url1=http://a/?q=1"}));
  EXPECT_EQ(LastFileBytes(), "url2=http://b/\r\nurl1=http://a/?q=1\r\n");

  hive.WriteString(key, "url3", "http://later/");
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=http://b/", "url1=http://a/?q=1"})) << "the file is used from then on";
}

TEST(LastTabs, NoFileAndNoRegistryListIsAnEmptyList) { EXPECT_EQ(LoadOpenTabs(), QStringList()); }

// A full disk, as far as this process can tell (the file-size limit stops
// writes even for root): the save fails loudly and the last good list stays.
TEST(LastTabs, AFailedSaveKeepsTheLastGoodFile) {
  SaveOpenTabs({Tab(0, "http://good/")});
  QList<TSavedTab> many;
  for (int i = 0; i < 1000; ++i) many.append(Tab(i, "http://" + QString(100, u'x') + "/"));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool thrown = false;
  try {
    SaveOpenTabs(many);
  } catch (const EFileError&) {
    thrown = true;
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_TRUE(thrown);
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url1=http://good/"}));
}
}  // namespace
