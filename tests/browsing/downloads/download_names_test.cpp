/*
 * Checks how the name of a saved file is made: a suggested name is reduced to a bare base name, a
 * page title becomes an .html name, and numbers are added until a path is free. The first part is
 * a table of cases run through one parameterized test. The later tests call the functions
 * directly, and only the last one creates files, in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "browsing/engine/download_names.h"

namespace {
struct TNameCase {
  const char* Why;
  QString Suggested;
  QString Safe;
};

// Makes a failing case print its description instead of the raw bytes of the struct.
void PrintTo(const TNameCase& c, std::ostream* out) { *out << c.Why; }

class SafeFileNameTest : public ::testing::TestWithParam<TNameCase> {};

TEST_P(SafeFileNameTest, ReducesToABaseNameInsideTheFolder) {
  EXPECT_EQ(SafeFileName(GetParam().Suggested).toStdString(), GetParam().Safe.toStdString());
}

// The long cases fit a limit of 225 bytes of UTF-8, extension included: 221 + 4 for ".zip"; 73 * 3
// + 4 = 223, where one more character would give 226; 1 + 55 * 4 + 4 = 225 for the emoji. A name
// with nothing left before its extension becomes "download".
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileNameTest,
    ::testing::Values(TNameCase{"plain", "report.pdf", "report.pdf"},
                      TNameCase{"unicode", QStringLiteral("Übersicht ä.txt"), QStringLiteral("Übersicht ä.txt")},
                      TNameCase{"unix path", "../../.bashrc", "bashrc"},
                      TNameCase{"windows path", "..\\..\\Windows\\evil.exe", "evil.exe"},
                      TNameCase{"only dots", "..", "download"},
                      TNameCase{"hidden file", "...profile", "profile"},
                      TNameCase{"trailing dots and blanks", "name.txt. . ", "name.txt"},
                      TNameCase{"control characters", QString("a\nb\tc\x01.txt"), "abc.txt"},
                      TNameCase{"bidi override", QStringLiteral("invoice\u202Efdp.exe"), "invoicefdp.exe"},
                      TNameCase{"empty", "", "download"},
                      TNameCase{"ends in a separator", "folder/", "download"},
                      TNameCase{"too long keeps the extension", QString(300, u'x') + ".zip",
                                QString(221, u'x') + ".zip"},
                      // Three bytes a character on disk.
                      TNameCase{"long Japanese counts bytes", QString(100, QChar(0x65E5)) + ".pdf",
                                QString(73, QChar(0x65E5)) + ".pdf"},
                      // Four bytes and two UTF-16 units a character: no half is kept.
                      TNameCase{"long emoji cut between characters",
                                "a" + QStringLiteral("\U0001F600").repeated(100) + ".txt",
                                "a" + QStringLiteral("\U0001F600").repeated(55) + ".txt"},
                      TNameCase{"an overlong extension is dropped", "a." + QString(150, QChar(0x65E5)),
                                "a." + QString(74, QChar(0x65E5))},
                      // One character of 301 bytes: a letter under 150 combining accents.
                      TNameCase{"a first character longer than the room",
                                "a" + QString(150, QChar(0x0301)), "download"},
                      TNameCase{"a first character longer than the room keeps the extension",
                                "a" + QString(150, QChar(0x0301)) + ".txt", "download.txt"}),
    [](const auto& info) {
      std::string name = info.param.Why;
      // Test names may hold only letters, digits and underscores, so two descriptions must still
      // differ after this replacement.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(DownloadNames, APageIsSavedUnderItsTitle) {
  EXPECT_EQ(PageFileName("Annual report", "http://127.0.0.1/r.htm"), "Annual report.html");
  EXPECT_EQ(PageFileName("Q1/Q2 figures \\ draft", "http://h/x"), "Q1-Q2 figures - draft.html") << "no folder part";
  // A blank title falls back on the address: its last path part without extension and query, or
  // the host when the path is empty.
  EXPECT_EQ(PageFileName("  ", "http://example.org/docs/guide.htm?x=1"), "guide.html");
  EXPECT_EQ(PageFileName("", "https://example.org/"), "example.org.html");
  EXPECT_EQ(PageFileName("", "about:blank"), "blank.html");
}

TEST(DownloadNames, NumberedAlternativesKeepTheExtension) {
  EXPECT_EQ(NumberedFileName("report.pdf", 0), "report.pdf");
  EXPECT_EQ(NumberedFileName("report.pdf", 1), "report (1).pdf");
  EXPECT_EQ(NumberedFileName("my.report.pdf", 2), "my.report (2).pdf");
  // The number goes before .tar.gz as a whole, while my.report.pdf is split at its last dot only.
  EXPECT_EQ(NumberedFileName("src.tar.gz", 1), "src (1).tar.gz");
  EXPECT_EQ(NumberedFileName("README", 3), "README (3)");
  EXPECT_EQ(PartialFileName("report.pdf"), "report.pdf.part");
}

TEST(DownloadNames, FreePathSkipsTakenNamesAndDanglingLinks) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  EXPECT_EQ(FreeFilePath(path), path);
  QFile(path).open(QIODevice::WriteOnly);
  // The link's target does not exist, and QFile::exists follows links, so an existence check alone
  // would call this name free.
  QFile::link(dir.filePath("nowhere"), dir.filePath("a (1).txt"));
  EXPECT_EQ(FreeFilePath(path), dir.filePath("a (2).txt"));
  QFile(dir.filePath("a.txt.part")).open(QIODevice::WriteOnly);
  // Only partial names count here: a (1).txt is taken by the link, yet a (1).txt.part is free.
  EXPECT_EQ(FreePartialPath(path).toStdString(), dir.filePath("a (1).txt.part").toStdString());
}
}  // namespace
