/*
 * Checks two steps that work on desktop files: parsing the text of an entry into its fields, and
 * splitting an Exec value into a program and its arguments with a file path put in. The two meet
 * in the second test, where the parsed Exec value goes on to the splitter, because each step takes
 * off its own layer of backslashes.
 */
#include <gtest/gtest.h>

#include "integration/desktop_entry.h"

namespace {
// A file name a shell would take apart in every possible way.
const QString kNastyPath = QStringLiteral("/tmp/my page; rm -rf ~ $(id) `id` \"q\" 'a' & | > *.htm");
}  // namespace

// A code inside a word joins it, so --file=%F stays one argument, while a dropped code standing
// alone leaves none. A command that cannot be used gives an empty list, not a partial one.
TEST(DesktopExecArguments, GivesTheProgramItsArgumentsAndThePathAsOneArgument) {
  const struct {
    const char* Name;
    QString Exec;
    QStringList Expected;
  } cases[] = {
      {"url list code", "gedit %U", {"gedit", kNastyPath}},
      {"quoted program with blanks", "\"/opt/My Editor/edit\" --new-window %f",
       {"/opt/My Editor/edit", "--new-window", kNastyPath}},
      {"no file code appends the path", "bluefish --fresh", {"bluefish", "--fresh", kNastyPath}},
      {"dropped codes leave no argument", "editor %i %c %k --file=%F", {"editor", "--file=" + kNastyPath}},
      {"double percent", "printf 100%% %u", {"printf", "100%", kNastyPath}},
      {"escapes inside quotes", R"(sh -c "echo \"\$1\" \\ \`" x %f)", {"sh", "-c", R"(echo "$1" \ `)", "x", kNastyPath}},
      {"empty quoted argument is kept", "editor \"\" %f", {"editor", "", kNastyPath}},
      {"runs of blanks and tabs", "  editor \t -a   %f  ", {"editor", "-a", kNastyPath}},
      {"unclosed quote", "editor \"--unclosed %f", {}},
      {"nothing but a dropped code", "%i", {}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DesktopExecArguments(c.Exec, kNastyPath), c.Expected) << c.Name;
}

TEST(ParseDesktopEntry, ReadsTheMainGroupOnly) {
  const auto entry = ParseDesktopEntry(
      "# comment\n"
      "[Desktop Entry]\r\n"
      "Type=Application\n"
      "Name = Page\\sEditor\n"
      "Name[de]=Seiteneditor\n"
      "Name=Second name\n"
      "Exec=edit \\\\\\\\share %f\n"
      "MimeType=text/plain;TEXT/HTML;\n"
      "NoDisplay=false\n"
      "[Desktop Action new]\n"
      "Exec=edit --new\n"
      "Hidden=true\n");
  ASSERT_TRUE(entry);
  // The first plain Name wins over both Name[de] and the later Name, and \s turns into a blank.
  EXPECT_EQ(entry->Name, "Page Editor");
  EXPECT_EQ(entry->Exec, "edit \\\\share %f");
  // Four backslashes in the entry become two in Exec and one in the argument.
  EXPECT_EQ(DesktopExecArguments(entry->Exec, "/p"), QStringList({"edit", "\\share", "/p"}));
  EXPECT_TRUE(entry->Handles("text/html"));
  // The Hidden=true above belongs to the action group and must not reach the main entry.
  EXPECT_FALSE(entry->Hidden);
  EXPECT_TRUE(entry->IsOfferedApplication());
  EXPECT_FALSE(ParseDesktopEntry("[Other]\nName=x\n"));
  EXPECT_FALSE(ParseDesktopEntry("\xFF\xFE garbage"));
}
