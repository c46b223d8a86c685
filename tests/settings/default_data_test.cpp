// The seed lists shipped in DefData/ (laid beside the test program) must be
// usable as they stand: a broken template would only show when a user picks it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "settings/data_files.h"
#include "settings/list_file.h"

namespace {
QString Seed(const QString& name) { return WithTrailingSeparator(DefaultDataFolder()) + name; }

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry is name=value with both parts present.
TNameValueList SeedList(const QString& name) {
  const QByteArray bytes = ReadBytes(Seed(name));
  EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
  EXPECT_FALSE(bytes.contains("\n\n") || bytes.contains("\r\n\r\n")) << name.toStdString();
  const TNameValueList list(ParseListText(bytes));
  EXPECT_FALSE(list.Lines().isEmpty()) << name.toStdString();
  for (const QString& line : list.Lines()) {
    EXPECT_FALSE(TNameValueList::NameOf(line).trimmed().isEmpty()) << line.toStdString();
    EXPECT_FALSE(TNameValueList::ValueIn(line).isEmpty()) << line.toStdString();
  }
  return list;
}

bool IsWebAddress(const QString& text) { return text.startsWith("https://"); }

TEST(DefaultData, SearchEnginesAndAliasesAreWebAddresses) {
  for (const char* name : {"search.dat", "aliases.dat"})
    for (const QString& line : SeedList(name).Lines())
      EXPECT_TRUE(IsWebAddress(TNameValueList::ValueIn(line))) << line.toStdString();
}

// Text that is no address is searched with the first search page, and a
// page chosen from the menu opens with its place for the words empty.
TEST(DefaultData, SearchPagesHaveOneSearchTermPlace) {
  for (const QString& line : SeedList("search.dat").Lines())
    EXPECT_EQ(TNameValueList::ValueIn(line).count("%s"), 1) << line.toStdString();
}

TEST(DefaultData, QuickSearchKeywordsHaveNoBlanksAndOneSearchTermPlace) {
  for (const QString& line : SeedList("qsearch.dat").Lines()) {
    EXPECT_FALSE(TNameValueList::NameOf(line).contains(' ')) << line.toStdString();
    const QString address = TNameValueList::ValueIn(line).section('>', 1);
    EXPECT_TRUE(IsWebAddress(address)) << line.toStdString();
    EXPECT_EQ(address.count("%s"), 1) << line.toStdString();
  }
}

// The template is formatted with the page address as its only argument:
// any directive but one "%s" (and "%%") would fail the command.
TEST(DefaultData, TranslatorsFormatWithTheAddressAlone) {
  for (const QString& line : SeedList("translate.dat").Lines()) {
    const QString value = TNameValueList::ValueIn(line);
    EXPECT_TRUE(IsWebAddress(value)) << line.toStdString();
    EXPECT_EQ(value.count("%s"), 1) << line.toStdString();
    EXPECT_EQ(QString(value).remove("%%").remove("%s").count('%'), 0) << line.toStdString();
  }
}

TEST(DefaultData, AddressToolsUseTheirPlaceholders) {
  for (const QString& line : SeedList("addrtool.dat").Lines()) {
    const QString value = TNameValueList::ValueIn(line);
    EXPECT_TRUE(IsWebAddress(value)) << line.toStdString();
    EXPECT_TRUE(value.contains("{url}") || value.contains("{domain}")) << line.toStdString();
  }
}

TEST(DefaultData, BlockAndPopupListsArePatternsInLowerCase) {
  EXPECT_EQ(ReadBytes(Seed("popup.dat")), "");
  const QStringList block = LoadListFile(Seed("block.dat"));
  EXPECT_FALSE(block.isEmpty());
  const QRegularExpression pattern("^\\$?[a-z0-9*?.\\-/:]+\\$?$");
  for (const QString& entry : block) EXPECT_TRUE(pattern.match(entry).hasMatch()) << entry.toStdString();
}

TEST(DefaultData, TheSampleGroupIsAKelionGroupFile) {
  const QStringList groups = QDir(Seed("KelionGroups")).entryList({"*.kgf"}, QDir::Files);
  ASSERT_FALSE(groups.isEmpty());
  for (const QString& group : groups) {
    const QStringList lines = LoadListFile(Seed("KelionGroups/" + group));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "[KelionGroup]");
    for (const QString& line : lines.mid(1))
      EXPECT_TRUE(IsWebAddress(TNameValueList::ValueIn(line).remove(QRegularExpression("^\\*"))))
          << line.toStdString();
  }
}
}  // namespace
