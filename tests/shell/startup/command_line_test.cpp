#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/startup/command_line.h"

namespace {
QStringList Split(const char* text) { return QString(text).split(' ', Qt::SkipEmptyParts); }
}  // namespace

TEST(ParseCommandLine, SwitchesAndAddressWords) {
  const struct {
    const char* name;
    const char* arguments;
    const char* address;
    int cleanMode;
    bool noHome, samePage, newInstance, uninstall;
  } cases[] = {
      {"no arguments", "", "", 0, false, false, false, false},
      {"words joined with single blanks", "a b", "a b", 0, false, false, false, false},
      {"--new is no address word", "--new http://x/", "http://x/", 0, false, false, true, false},
      {"-new is an address word", "-new http://x/", "-new http://x/", 0, false, false, false, false},
      {"switches are case-sensitive", "--NoHome x", "--NoHome x", 0, false, false, false, false},
      {"both forms of nohome", "-nohome", "", 0, true, false, false, false},
      {"samepage", "--samepage http://x/", "http://x/", 0, false, true, false, false},
      {"uninstall reads on", "--undef --nohome", "", 0, true, false, false, true},
      {"clean stays an address word", "--clean", "--clean", 1, false, false, false, false},
      {"the last clean switch wins", "-clean --cleano", "-clean --cleano", 2, false, false, false, false},
  };
  for (const auto& c : cases) {
    const TCommandLine line = ParseCommandLine(Split(c.arguments));
    EXPECT_EQ(line.StartAddress, c.address) << c.name;
    EXPECT_EQ(line.CleanMode, c.cleanMode) << c.name;
    EXPECT_EQ(line.NoHome, c.noHome) << c.name;
    EXPECT_EQ(line.SamePage, c.samePage) << c.name;
    EXPECT_EQ(line.NewInstance, c.newInstance) << c.name;
    EXPECT_EQ(line.Uninstall, c.uninstall) << c.name;
  }
}

TEST(ParseCommandLine, ArgumentsThatHoldBlanksAndServiceStarts) {
  EXPECT_EQ(ParseCommandLine({"  a  ", "b"}).StartAddress, "a   b");
  EXPECT_EQ(ParseCommandLine({"http://x/", "--nohome"}, true).StartAddress, "");
  const TCommandLine activated = ParseCommandLine({"http://x/", "--automation"});
  EXPECT_TRUE(activated.StartedAsService);
  EXPECT_EQ(activated.StartAddress, "") << "the bus's switch drops the words before it too";
  EXPECT_TRUE(ParseCommandLine({"--regserver"}).EndsAtOnce());
  EXPECT_FALSE(ParseCommandLine({"--clean"}).EndsAtOnce());
}

TEST(ParseCommandLine, TheClosingBrowsersIdIsNoAddressWord) {
  const TCommandLine line = ParseCommandLine({"--cleano", "--after-process=4242"});
  EXPECT_EQ(line.CleanMode, 2);
  EXPECT_EQ(line.AfterProcess, 4242);
  EXPECT_EQ(line.StartAddress, "--cleano");
  EXPECT_EQ(ParseCommandLine({"--after-process=-5"}).AfterProcess, 0);
  EXPECT_EQ(ParseCommandLine({"--after-process=x"}).AfterProcess, 0);
}

// A running browser works in another folder: a file named relative to the
// starting folder must reach it by its full path.
TEST(AbsoluteIfRelativeFileTest, OnlyAnExistingRelativeFileBecomesAbsolute) {
  QTemporaryDir dir;
  QFile(dir.filePath("page.html")).open(QIODevice::WriteOnly);
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  EXPECT_EQ(AbsoluteIfRelativeFile("page.html"), QDir(dir.path()).absoluteFilePath("page.html"));
  EXPECT_EQ(AbsoluteIfRelativeFile("missing.html"), "missing.html");
  EXPECT_EQ(AbsoluteIfRelativeFile("example.org"), "example.org");
  EXPECT_EQ(AbsoluteIfRelativeFile("https://example.org/page.html"), "https://example.org/page.html");
  EXPECT_EQ(AbsoluteIfRelativeFile(""), "");
  QDir::setCurrent(previous);
}
