#include "groups/kelion_group_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>
#include <QTemporaryDir>

#include "util/errors.h"

namespace {
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}
}  // namespace

TEST(KelionGroupFileTest, EntriesComeInFileOrderByTheIniRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath("g.kgf");
  WriteBytes(path,
             "[Other]\r\nx=https://outside.example/\r\n"
             "[kelionGroup]\r\n"
             " News = \"https://news.example/?a=b\" \r\n"
             "blank2=*https://locked.example/\r\n"
             "NEWS=https://duplicate.example/\r\n"
             "no equals sign\r\n"
             ";semi=https://semi.example/\n"
             "[Tag]=https://bracket.example/\r\n"
             "q='https://quoted.example/'\r\n");
  const TKelionGroupEntries expected = {{"News", "https://news.example/?a=b"},
                                        {"blank2", "*https://locked.example/"},
                                        {";semi", "https://semi.example/"},
                                        {"[Tag]", "https://bracket.example/"},
                                        {"q", "https://quoted.example/"}};
  EXPECT_EQ(ReadKelionGroupEntries(path), expected);
  EXPECT_TRUE(ReadKelionGroupEntries(dir.filePath("missing.kgf")).isEmpty());
  EXPECT_TRUE(IsKelionGroupFile("/a/B.Kgf"));
  EXPECT_FALSE(IsKelionGroupFile("/a/b.ini"));
}

TEST(KelionGroupFileTest, ValuesAndNamesAreReadUpToTheirLimits) {
  const QByteArray longValue(3000, 'v');
  QByteArray text = "[KelionGroup]\r\nlong=" + longValue + "\r\n";
  // 40 names of 500 characters: the 33rd no longer fits into 16 KB.
  for (int i = 0; i < 40; ++i) text += QByteArray(497, 'n') + QByteArray::number(100 + i) + "=x\r\n";
  const TKelionGroupEntries entries = ParseKelionGroupText(text);
  ASSERT_EQ(entries.size(), 33);
  EXPECT_EQ(entries[0].second.size(), 2047);
}

TEST(KelionGroupFileTest, AFileThatIsThereButNoGroupSaysWhyAndGivesNoEntries) {
  QTemporaryDir dir;
  const QString binary = dir.filePath("b.kgf");
  WriteBytes(binary, QByteArray("[KelionGroup]\r\na=x\r\n\0\x01", 22));
  const TKelionGroupRead read = ReadKelionGroupFile(binary);
  EXPECT_TRUE(read.Entries.isEmpty());
  EXPECT_FALSE(read.Error.isEmpty());
  EXPECT_TRUE(ReadKelionGroupFile(dir.filePath("missing.kgf")).Error.isEmpty());
}

// The group's section is replaced where it stands; every other line stays.
TEST(KelionGroupFileTest, RewritingKeepsTheOtherSections) {
  const QByteArray before =
      "; note\r\n[Before]\r\nb=1\r\n[KelionGroup]\r\nold=https://old.example/\r\n[After]\r\na=2\r\n";
  EXPECT_EQ(FormatKelionGroupText(before, {{"New", "https://new.example/"}}),
            "; note\r\n[Before]\r\nb=1\r\n[KelionGroup]\r\nNew=https://new.example/\r\n[After]\r\na=2\r\n");
  EXPECT_EQ(FormatKelionGroupText("[Other]\nx=1\n", {{"N", "u"}}), "[Other]\r\nx=1\r\n[KelionGroup]\r\nN=u\r\n");
}

// Values that the reading rules would change are quoted on the way out.
TEST(KelionGroupFileTest, ValuesReadBackAsWritten) {
  const TKelionGroupEntries entries = {{"a", "'quoted'"}, {"b", " blank "}, {"c", "\"x\""}, {"d", "it's"}};
  EXPECT_EQ(ParseKelionGroupText(FormatKelionGroupText({}, entries)), entries);
}

struct TEncodingCase {
  const char* Name;
  QString Title;
  QByteArray Bytes;  // of the entry line
  friend void PrintTo(const TEncodingCase& c, std::ostream* out) { *out << c.Name; }
};

class KelionGroupEncodingTest : public ::testing::TestWithParam<TEncodingCase> {};

// The code page where the text fits it and reads back, else UTF-8; either
// way the text reads back as written.
TEST_P(KelionGroupEncodingTest, TextIsWrittenSoThatItReadsBack) {
  const TEncodingCase& c = GetParam();
  const QByteArray bytes = FormatKelionGroupText({}, {{c.Title, "https://x.example/"}});
  EXPECT_EQ(bytes, "[KelionGroup]\r\n" + c.Bytes + "=https://x.example/\r\n");
  EXPECT_EQ(ParseKelionGroupText(bytes).first().first, c.Title);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KelionGroupEncodingTest,
    ::testing::Values(TEncodingCase{"Ascii", "News", "News"},
                      TEncodingCase{"CodePage", QString::fromUtf8("Café €"), "Caf\xE9 \x80"},
                      TEncodingCase{"OutsideTheCodePage", QString::fromUtf8("Москва"),
                                    QString::fromUtf8("Москва").toUtf8()},
                      // In the code page these bytes would read as UTF-8 "é".
                      TEncodingCase{"CodePageBytesThatAreUtf8", QString::fromUtf8("Ã©"), "\xC3\x83\xC2\xA9"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The disk takes no more than a few bytes (a file size limit stands in for a
// full disk): the new text cannot be written whole, and the old file stays.
TEST(KelionGroupFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath("g.kgf");
  const QByteArray old = "[KelionGroup]\r\nOld=https://old.example/\r\n";
  WriteBytes(path, old);
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_THROW(WriteKelionGroupFile(path, {{"New", "https://new.example/"}}), EFileError);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"g.kgf"});
  EXPECT_THROW(WriteKelionGroupFile(dir.filePath("no/such/folder/g.kgf"), {{"N", "u"}}), EFileError);
}
