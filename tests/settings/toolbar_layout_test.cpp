/*
 * Checks how two saved layouts are rebuilt: the toolbar's buttons from a text file, and the bands
 * from registry keys. In both, stored items come first in their stored order and the ones not
 * mentioned are added from a known layout, so nothing gets lost. They differ on damage: a bad
 * toolbar line costs just that line, while one bad band key discards the whole stored band order.
 * Round trips through the writers check that what is saved reads back equal.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/band_layout.h"
#include "settings/list_file.h"
#include "settings/toolbar_layout.h"

namespace {
// Stands among the button numbers in the expected lists. Unlike a button, it may occur many times.
constexpr int D = kLayoutDivider;
using TLines = QList<QPair<QString, QString>>;

// Shown positions, and the hidden buttons, of a layout.
QList<int> Shown(const TToolbarLayout& layout) {
  QList<int> ids;
  for (const TToolbarPosition& item : layout)
    if (item.Visible) ids << item.Id;
  return ids;
}
QList<int> Hidden(const TToolbarLayout& layout) {
  QList<int> ids;
  for (const TToolbarPosition& item : layout)
    if (!item.Visible) ids << item.Id;
  return ids;
}

// Together with the hidden list this names the buttons 0 to 21 once each, so 22 is the first
// number that is no button.
const QList<int> kDefaultShown{0, 2, 3, D, 4, 5, 6, 7, D, 8, 9, D, 10, 11, 12, D, 13, 14, 15, 16, 21};
const QList<int> kDefaultHidden{1, 17, 18, 19, 20};

struct TLayoutCase {
  const char* Name;
  TLines Lines;
  QList<int> Shown;
  QList<int> Hidden;
};

class ToolbarLayoutRules : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(ToolbarLayoutRules, BuildsTheBarFromTheLines) {
  const TToolbarLayout layout = ToolbarFromLines(GetParam().Lines);
  EXPECT_EQ(Shown(layout), GetParam().Shown);
  EXPECT_EQ(Hidden(layout), GetParam().Hidden);
}

// In OnlyFiveAndFour the divider that stood before 4 stays after 3 although 4 has moved to the
// front. In DividersAndHidden two separator lines give two leading dividers, "1" shows a button
// that is hidden by default, and "6" is hidden by its line. In DamagedLines the first line for 2
// decides, so the later "0" does not hide it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolbarLayoutRules,
    ::testing::Values(
        TLayoutCase{"NoLines", {}, kDefaultShown, kDefaultHidden},
        // Listed buttons first, then the rest in number order with their
        // default dividers and visibility.
        TLayoutCase{"OnlyFiveAndFour",
                    {{"5", "1"}, {"4", "1"}},
                    {5, 4, 0, 2, 3, D, 6, 7, D, 8, 9, D, 10, 11, 12, D, 13, 14, 15, 16, 21},
                    kDefaultHidden},
        // A divider's number and value do not matter; "0" hides, anything
        // else shows.
        TLayoutCase{"DividersAndHidden",
                    {{"Sep7", "0"}, {"6", "0"}, {"sep", "1"}, {"1", "1"}, {"0", "yes"}},
                    {D, D, 1, 0, 2, 3, D, 4, 5, 7, D, 8, 9, D, 10, 11, 12, D, 13, 14, 15, 16, 21},
                    {6, 17, 18, 19, 20}},
        // Damaged names lose only their own lines; a repeated button is
        // placed once.
        TLayoutCase{"DamagedLines",
                    {{"22", "1"}, {"-1", "1"}, {"x5", "1"}, {"0x3", "1"}, {" ", "1"}, {"2", "1"}, {"2", "0"}},
                    {2, 0, 3, D, 4, 5, 6, 7, D, 8, 9, D, 10, 11, 12, D, 13, 14, 15, 16, 21},
                    kDefaultHidden}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ToolbarLayout, DefaultIsEveryButtonOnceWithItsDividers) {
  EXPECT_EQ(Shown(DefaultToolbar()), kDefaultShown);
  EXPECT_EQ(Hidden(DefaultToolbar()), kDefaultHidden);
  // Hidden buttons keep their places among the others.
  EXPECT_EQ(DefaultToolbar()[1], (TToolbarPosition{1, false}));
  // Index 4 and not 3, because the hidden button 1 takes up a place between 0 and 2.
  EXPECT_EQ(DefaultToolbar()[4], (TToolbarPosition{D, true}));
}

TEST(ToolbarLayout, FileRoundTripKeepsOrderDividersAndHiddenButtons) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/toolbar.dat";
  TToolbarLayout layout = DefaultToolbar();
  // The default starts 0, 1, 2, 3, so after this move index 2 is button 3. Hiding it gives a
  // visible button that changes state, and the divider then goes in front of everything.
  layout.move(0, 10);
  layout[2].Visible = false;
  layout.insert(0, {D, true});
  WriteToolbarFile(path, layout);
  EXPECT_EQ(ReadToolbarFile(path), layout);

  const QStringList text = LoadListFile(path);
  EXPECT_EQ(text.first(), "[Toolbar]");
  EXPECT_EQ(text[1], "Sep0=1");
  // One heading plus one line per position, hidden buttons and dividers included; otherwise the
  // places could not be restored.
  EXPECT_EQ(text.size(), 1 + layout.size());
}

TEST(ToolbarLayout, MissingOrDamagedFileGivesTheDefaultAndTheDamagedFileIsKeptAside) {
  QTemporaryDir dir;
  EXPECT_EQ(ReadToolbarFile(dir.path() + "/none.dat"), DefaultToolbar());

  const QString path = dir.path() + "/toolbar.dat";
  // Nothing in here is usable: the first heading has no closing bracket, "=1" has no name, and
  // "5=1" belongs to another section. The length is given explicitly and covers all 26 bytes.
  const QByteArray garbage("\x01\xff[Toolbar\n=1\n[Other]\n5=1\n", 26);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(garbage);
  file.close();
  EXPECT_EQ(ReadToolbarFile(path), DefaultToolbar());
  // The unusable file is moved away under a new name, with its bytes unchanged, so a later save
  // cannot overwrite it.
  EXPECT_FALSE(QFile::exists(path));
  QFile kept(path + ".damaged");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), garbage);

  // A file with one usable line is the person's layout: it stays.
  WriteToolbarFile(path, DefaultToolbar());
  // The QFile still carries the same path, which now names the newly written file. Appending adds
  // one bad line after a complete layout.
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("nonsense=1\r\n");
  file.close();
  EXPECT_EQ(ReadToolbarFile(path), DefaultToolbar());
  EXPECT_TRUE(QFile::exists(path));
}

TEST(ToolbarLayout, OnlyTheToolbarSectionCounts) {
  // The heading matches in spite of blanks and letter case, and name and value are trimmed. Lines
  // before it and after [Next] are ignored, as is the one without "=".
  const TLines lines = ParseToolbarText({"[Other]", "5=1", " [toolbar] ", " 7 = 0 ", "no equals", "[Next]", "8=1"});
  EXPECT_EQ(lines, (TLines{{"7", "0"}}));
}

class BandLayoutTest : public ::testing::Test {
 protected:
  // Writes one band key by hand. A nullopt leaves that value out, which SaveBands has no way to
  // do, so a test can build incomplete keys.
  void Store(int position, const QString& name, std::optional<quint32> width, std::optional<quint32> rowBreak) {
    const QString key = QString::fromLatin1(RegistryPaths::kBandsKey) + "\\Band" + QString::number(position);
    FHive.WriteString(key, "Name", name);
    if (width) FHive.WriteDWord(key, "Width", *width);
    if (rowBreak) FHive.WriteDWord(key, "Break", *rowBreak);
  }
  static QStringList Names(const TBandLayout& bands) {
    QStringList names;
    for (const TBand& band : bands) names << band.Name;
    return names;
  }

  QTemporaryDir FDir;
  TRegHive FHive{FDir.path() + "/user.reg", "HKEY_CURRENT_USER"};
};

TEST_F(BandLayoutTest, NothingStoredKeepsTheDefaultOrder) {
  EXPECT_EQ(LoadBands(FHive, DefaultBands()), DefaultBands());
  // The last band has an empty name; it is the one without content.
  EXPECT_EQ(Names(DefaultBands()), (QStringList{"Menu", "Links", "Tool", "Address", ""}));
}

TEST_F(BandLayoutTest, RoundTripKeepsOrderRowsAndWidths) {
  const TBandLayout bands{{"Address", 500, false}, {"Tool", 300, true}, {"Menu", 200, false},
                          {"", 0, true},           {"Links", 90, true}};
  // The nameless band sits at position 3. Loading has to put it back there from the gap in the
  // numbers, with width 0 and its row break.
  SaveBands(FHive, bands);
  EXPECT_EQ(LoadBands(FHive, DefaultBands()), (TBandLayout{{"Address", 500, false},
                                                           {"Tool", 300, true},
                                                           {"Menu", 200, false},
                                                           {"", 0, true},
                                                           {"Links", 90, true}}));
  // The band without content is not written: its number is a gap.
  EXPECT_FALSE(FHive.KeyExists(QString::fromLatin1(RegistryPaths::kBandsKey) + "\\Band3"));
  // Saving again replaces every earlier band key.
  SaveBands(FHive, {{"Menu", 10, false}});
  // Left-over keys such as Band1 would otherwise bring back bands from the earlier, longer layout.
  EXPECT_EQ(FHive.SubKeyNames(QString::fromLatin1(RegistryPaths::kBandsKey)), QStringList{"Band0"});
}

TEST_F(BandLayoutTest, MissingValuesMeanNoBreakAndTheOldWidth) {
  TBandLayout current = DefaultBands();
  // A width unlike the default shows that a missing Width is filled from the layout passed in. The
  // bands that have no key follow Tool in the order they have there.
  current[2].Width = 321;
  Store(0, "Tool", std::nullopt, std::nullopt);
  const TBandLayout loaded = LoadBands(FHive, current);
  EXPECT_EQ(Names(loaded), (QStringList{"Tool", "Menu", "Links", "Address", ""}));
  EXPECT_EQ(loaded[0], (TBand{"Tool", 321, false}));
}

TEST_F(BandLayoutTest, DamagedLayoutFallsBackToTheDefaultOrder) {
  const QString bands = QString::fromLatin1(RegistryPaths::kBandsKey);
  // Three kinds of damage: an unknown band name, the same band twice when case is ignored, and a
  // width stored as text where a DWORD is expected.
  const std::function<void()> damages[] = {
      [&] { Store(1, "Sidebar", 10, 0); },
      [&] { Store(0, "Tool", 10, 0), Store(2, "tool", 10, 1); },
      [&] { Store(0, "Tool", 10, 0), FHive.WriteString(bands + "\\Band0", "Width", "wide"); },
  };
  // Deliberately unlike the default in order and widths, so the check can tell a fall back to
  // DefaultBands() from simply keeping the current layout.
  const TBandLayout current{{"Address", 1, false}, {"Menu", 2, true}, {"Tool", 3, true}, {"Links", 4, true}, {}};
  for (const auto& damage : damages) {
    // Clears the previous round's damage, so each kind is tried alone.
    FHive.DeleteKey(bands);
    // A valid band beside the damaged one. It must be dropped as well, since the stored order is
    // taken as a whole or not at all.
    Store(3, "Menu", 40, 1);
    damage();
    EXPECT_EQ(LoadBands(FHive, current), DefaultBands());
  }
}
}  // namespace
