#include "groups/kelion_group_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(KelionGroupFileTest, EntriesComeInFileOrderByTheIniRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath("g.kgf");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Other]\r\nx=https://outside.example/\r\n"
             "[kelionGroup]\r\n"
             " News = \"https://news.example/?a=b\" \r\n"
             "blank2=*https://locked.example/\r\n"
             "NEWS=https://duplicate.example/\r\n"
             "no equals sign\r\n"
             "q='https://quoted.example/'\r\n");
  file.close();
  const TKelionGroupEntries expected = {{"News", "https://news.example/?a=b"},
                                        {"blank2", "*https://locked.example/"},
                                        {"q", "https://quoted.example/"}};
  EXPECT_EQ(ReadKelionGroupEntries(path), expected);
  EXPECT_TRUE(ReadKelionGroupEntries(dir.filePath("missing.kgf")).isEmpty());
  EXPECT_TRUE(IsKelionGroupFile("/a/B.Kgf"));
  EXPECT_FALSE(IsKelionGroupFile("/a/b.ini"));
}
