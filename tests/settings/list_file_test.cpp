/*
 * Covers text lists kept one entry per line, and the name=value lookup built on them. Parsing and
 * formatting are checked on byte arrays alone, then loading and saving on files in a temporary
 * folder, including saves that fail. A failed save must throw EFileError, keep what was at the
 * path and leave no temporary file. One test changes the process's file-size limit and signal
 * handling, and has to restore both.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "settings/list_file.h"
#include "util/errors.h"

namespace {
struct TParseCase {
  const char* Label;
  QByteArray Bytes;
  QStringList Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TParseCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const TParseCase& c, std::ostream* out) { *out << c.Label; }

class ParseListTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseListTest, SplitsIntoEntries) { EXPECT_EQ(ParseListText(GetParam().Bytes), GetParam().Expected); }

// CR LF counts as one break, and a lone CR or LF as one each: "a\r\r\nb" is CR then CR LF, which
// leaves one empty entry between a and b. The NUL cases pass a length because QByteArray would
// otherwise stop at the first NUL and the bytes behind it would never reach the parser. In the
// last case \xE9 before "=" is not valid UTF-8, so it is read as Windows-1252. Labels become test
// names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseListTest,
    ::testing::Values(TParseCase{"crlf", "a\r\nb\r\n", {"a", "b"}}, TParseCase{"lf_only", "a\nb\n", {"a", "b"}},
                      TParseCase{"cr_only", "a\rb\r", {"a", "b"}},
                      TParseCase{"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      TParseCase{"last_line_without_break", "a\r\nb", {"a", "b"}},
                      TParseCase{"empty_middle_lines", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
                      TParseCase{"cr_before_crlf", "a\r\r\nb", {"a", "", "b"}},
                      TParseCase{"lf_before_cr", "a\n\rb", {"a", "", "b"}},
                      TParseCase{"only_a_break", "\r\n", {""}}, TParseCase{"empty_file", "", {}},
                      TParseCase{"nul_ends_the_text", QByteArray("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}},
                      TParseCase{"nul_after_a_break", QByteArray("a\r\n\0b", 5), {"a"}},
                      TParseCase{"value_with_equals", "q=http://x/?a=%s\r\n", {"q=http://x/?a=%s"}},
                      TParseCase{"utf8", "caf\xC3\xA9=1\r\n", {QString::fromUtf8("caf\xC3\xA9=1")}},
                      TParseCase{"windows_1252", "caf\xE9=1\r\n", {QString::fromUtf8("caf\xC3\xA9=1")}}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(FormatList, EveryLineEndsWithCrLfAndTextIsUtf8) {
  EXPECT_EQ(FormatListText({"a", "", QString::fromUtf8("\xC3\xA9")}), "a\r\n\r\n\xC3\xA9\r\n");
  // No entries give no bytes, while one empty entry gives a single break. The parser cases
  // "empty_file" and "only_a_break" keep the same distinction, so both lists survive a round trip.
  EXPECT_EQ(FormatListText({}), "");
  EXPECT_EQ(FormatListText({""}), "\r\n");
}

class ListFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return FDir.path() + "/" + name; }
  void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A file that cannot be opened reads as empty, which fails any comparison with non-empty bytes.
  QByteArray ReadBytes(const QString& name) {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir FDir;
};

TEST_F(ListFileTest, LoadingAndSavingAgainNormalisesLineEnds) {
  WriteBytes("list.dat", "one\ntwo\r\rthree");
  const QStringList list = LoadListFile(Path("list.dat"));
  EXPECT_EQ(list, QStringList({"one", "two", "", "three"}));
  SaveListFile(Path("list.dat"), list);
  EXPECT_EQ(ReadBytes("list.dat"), "one\r\ntwo\r\n\r\nthree\r\n");
  EXPECT_EQ(LoadListFile(Path("list.dat")), list);
}

TEST_F(ListFileTest, MissingFileIsAnEmptyListAndAnUnreadableOneAnError) {
  EXPECT_TRUE(LoadListFile(Path("absent.dat")).isEmpty());
  // A directory exists but cannot be read as a file, so it gives the error case without relying on
  // permissions, which root would bypass.
  QDir(FDir.path()).mkdir("folder.dat");
  try {
    LoadListFile(Path("folder.dat"));
    // Reached when nothing was thrown; otherwise the test would pass without checking anything.
    FAIL() << "no error";
  } catch (const EFileError& error) {
    EXPECT_TRUE(error.Message().contains(Path("folder.dat"))) << error.what();
  }
}

TEST_F(ListFileTest, SavingOverADirectoryFailsNamingTheFile) {
  QDir(FDir.path()).mkdir("search.dat");
  try {
    SaveListFile(Path("search.dat"), {"a=b"});
    FAIL() << "no error";
  } catch (const EFileError& error) {
    EXPECT_TRUE(error.Message().contains(Path("search.dat"))) << error.what();
  }
  EXPECT_TRUE(QFileInfo(Path("search.dat")).isDir());
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList()) << "no temporary file left";
}

// A full disk, as far as this process can tell: writes past the file-size
// limit fail (even for root, unlike permissions).
TEST_F(ListFileTest, AFailedWriteLeavesTheOldFileIntact) {
  WriteBytes("search.dat", "old=1\r\n");
  const QStringList big(80, QString(100, u'x'));  // fits a write buffer, not the limit

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit returns an
  // error that the save can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Each entry takes 100 letters plus CR LF, so the list needs 80 * 102 = 8160 bytes, nearly twice
  // this limit. Lowering just the soft limit allows it to be raised again without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept in a flag because FAIL() inside the try would return before the limit and
  // the handler are restored.
  bool thrown = false;
  try {
    SaveListFile(Path("search.dat"), big);
  } catch (const EFileError&) {
    thrown = true;
  }
  // Restored ahead of the checks, so that nothing written later in this process, such as a test
  // report, runs into the small limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_TRUE(thrown);
  EXPECT_EQ(ReadBytes("search.dat"), "old=1\r\n");
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({"search.dat"}));
}

// A save's temporary file that a killed process left behind goes with the
// next save once it is old enough that no other process can be writing it.
TEST_F(ListFileTest, ASaveRemovesATemporaryFileAKilledSaveLeftButNotOneInProgress) {
  WriteBytes("last.dat.Ab12Cd", "url1=killed\r\n");
  // Same name pattern but a fresh modification time, so it counts as a save in progress. The lock
  // file below is as new, and also has to survive.
  WriteBytes("last.dat.Xy34Zw", "url1=saving\r\n");
  WriteBytes("last.dat.lock", "");
  QFile old(Path("last.dat.Ab12Cd"));
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  // Qt sets file times through an open file, hence the open above. Two minutes back is enough for
  // the save to treat the file as abandoned.
  ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
  old.close();

  SaveListFile(Path("last.dat"), {"url1=a"});
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({"last.dat", "last.dat.lock", "last.dat.Xy34Zw"}));
}

TEST(NameValueList, LooksUpNamesIgnoringCaseAndTheFirstMatchWins) {
  const TNameValueList list({"Web=a", "web=b", "q=http://x/?a=%s&b=1", "no separator", "=empty name"});
  // Names() keeps one item per line, so positions match the list. A line without "=" gives an
  // empty name, just as "=empty name" does.
  EXPECT_EQ(list.Names(), QStringList({"Web", "web", "q", "", ""}));
  for (const QString& name : list.Names().mid(0, 2)) EXPECT_EQ(list.ValueOf(name), "a") << name.toStdString();
  EXPECT_EQ(list.ValueOf("WEB"), "a");
  EXPECT_EQ(list.ValueOf("Q"), "http://x/?a=%s&b=1");
  EXPECT_EQ(list.IndexOfName("no separator"), -1);
  // The line "no separator" comes earlier and also shows an empty name, yet the lookup passes over
  // it and takes the line that really has "=".
  EXPECT_EQ(list.ValueOf(""), "empty name");
  EXPECT_EQ(list.IndexOfName("absent"), -1);
  // An absent name and an empty value both read as "", so IndexOfName is the way to tell them
  // apart.
  EXPECT_EQ(list.ValueOf("absent"), "");

  // Case is also ignored outside ASCII: Ü matches ü.
  const TNameValueList accented({QString::fromUtf8("Übersetzer=1")});
  EXPECT_EQ(accented.ValueOf(QString::fromUtf8("übersetzer")), "1");
}
}  // namespace
