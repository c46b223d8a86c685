#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/language.h"
#include "settings/options.h"
#include "shell/open_tabs/reopen_menu.h"

namespace {
TEST(ReopenMenu, AnEmptyListGivesOneDisabledItem) {
  QTemporaryDir dir;
  QFile file(dir.filePath("test.ini"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[GLOBAL]\nEmptyFolder=(nothing here)\n");
  file.close();
  InstallLanguage(std::make_unique<TStringLoader>(file.fileName()));

  const QList<TReopenItem> items = ReopenItems({});
  InstallLanguage(nullptr);

  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0].Caption, "(nothing here)");
  EXPECT_FALSE(items[0].Enabled);
  EXPECT_FALSE(items[0].ShowsShortcut);
  EXPECT_EQ(items[0].Address, "");
}

TEST(ReopenMenu, ItemsRunFromTheNewestEntryWithAcceleratorsAndCleanAddresses) {
  const QList<TReopenItem> items =
      ReopenItems({"  Oldest  =http://old/", "Q&A = \"http://q/?a=b\" ", "Same=http://first/", "Same='http://second/'"});

  ASSERT_EQ(items.size(), 4);
  const QStringList captions = {items[0].Caption, items[1].Caption, items[2].Caption, items[3].Caption};
  EXPECT_EQ(captions, QStringList({"&1      Same", "&2      Same", "&3      Q&&A", "&4      Oldest"}));
  const QStringList addresses = {items[0].Address, items[1].Address, items[2].Address, items[3].Address};
  EXPECT_EQ(addresses, QStringList({"http://second/", "http://first/", "http://q/?a=b", "http://old/"}));
  EXPECT_TRUE(items[0].ShowsShortcut);
  for (const TReopenItem& item : items.mid(1)) EXPECT_FALSE(item.ShowsShortcut);
  for (const TReopenItem& item : items) EXPECT_TRUE(item.Enabled);
}

TEST(ReopenMenu, TwentyFiveEntriesUseTheLettersUpToP) {
  QStringList entries;
  for (int i = 0; i < 25; ++i) entries.append(QString("t%1=http://%1/").arg(i));
  const QList<TReopenItem> items = ReopenItems(entries);
  ASSERT_EQ(items.size(), 25);
  EXPECT_TRUE(items[8].Caption.startsWith("&9 "));
  EXPECT_TRUE(items[9].Caption.startsWith("&A "));
  EXPECT_EQ(items[24].Caption, "&P      t0");
}

TEST(ReopenMenu, AnExistingFileOpensOnTheDesktopAndAnythingElseAsALocation) {
  QTemporaryDir dir;
  QFile file(dir.filePath("page.htm"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  EXPECT_TRUE(ReopenActionFor(file.fileName()).OpenWithDesktop);
  EXPECT_FALSE(ReopenActionFor(dir.path()).OpenWithDesktop) << "a folder is no file";
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  EXPECT_FALSE(ReopenActionFor("page.htm").OpenWithDesktop) << "a relative name is no file";
  const TReopenAction location = ReopenActionFor("http://x/");
  EXPECT_FALSE(location.OpenWithDesktop);
  EXPECT_TRUE(location.NewTab) << "FavoritesNewWin is on by default";
  Options().SetBool(TBoolOption::FavoritesNewWin, false);
  EXPECT_FALSE(ReopenActionFor("http://x/").NewTab);
}
}  // namespace
