#include "sidebar/group_rename.h"

#include <gtest/gtest.h>

TEST(GroupRename, ProposesTheNameWithoutItsExtension) {
  EXPECT_EQ(ProposedGroupName("Work.kgf"), "Work");
  EXPECT_EQ(ProposedGroupName("Work.KGF"), "Work.KGF");
  EXPECT_EQ(ProposedGroupName("Notes"), "Notes");
}

TEST(GroupRename, TheNewFileStaysInItsFolder) {
  const QString path = "/data/KelionGroups/Daily/Work.kgf";
  EXPECT_EQ(RenamedGroupPath(path, " Office "), "/data/KelionGroups/Daily/Office.kgf");
  for (const char* refused : {"", "  ", "../../evil", "sub/name", ".", ".."})
    EXPECT_TRUE(RenamedGroupPath(path, refused).isEmpty()) << refused;
}
