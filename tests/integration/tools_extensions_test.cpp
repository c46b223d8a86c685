/*
 * Feeds the reader of extension menu items with registry keys in a hive file of the test's own.
 * Register writes one extension's key, ToolsMenuItems turns all of them into a list, and
 * ReadToolsMenuItem reads a single one by name. The last tests call the script cutter and the icon
 * path splitter directly with plain text.
 */
#include "integration/tools_extensions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "support/wait_for.h"  // readable QString failures

namespace {
class ToolsExtensionsTest : public ::testing::Test {
 protected:
  // Each value carries its own registry type, so a test can also store a caption of the wrong one.
  void Register(const QString& subkey, const QList<QPair<QString, TRegValue>>& values) {
    const QString key = QString(RegistryPaths::kToolsExtensionsKey) + "\\" + subkey;
    FHive.CreateKey(key);
    for (const auto& [name, value] : values) FHive.WriteValue(key, name, value);
  }
  QStringList Captions() const {
    QStringList captions;
    for (const TVKToolsMenuItem& item : ToolsMenuItems(FHive)) captions << item.Caption;
    return captions;
  }
  QTemporaryDir FDir;
  // Has to stay below FDir: its path is taken from that folder during construction, and members
  // are destroyed in reverse order, so the hive goes before the folder does.
  TRegHive FHive{FDir.filePath("machine.reg"), "HKEY_LOCAL_MACHINE"};
};

// A script counts as something to run just as a program does. A caption that is a number or a
// reference into a library counts as none.
TEST_F(ToolsExtensionsTest, OnlyEntriesWithACaptionAndSomethingToRunAppearInReverseOrder) {
  Register("{A}", {{"MenuText", TRegValue::String("A")}, {"Exec", TRegValue::String("/usr/bin/a")}});
  Register("{B}", {{"MenuText", TRegValue::String("B")}, {"Script", TRegValue::String("alert(1)")}});
  Register("{Nothing}", {{"MenuText", TRegValue::String("Nothing to run")}});
  Register("{NoCaption}", {{"Exec", TRegValue::String("/usr/bin/c")}});
  Register("{Library}", {{"MenuText", TRegValue::String("@shdoclc.dll,-1234")}, {"Exec", TRegValue::String("x")}});
  Register("{Number}", {{"MenuText", TRegValue::FromDWord(7)}, {"Exec", TRegValue::String("x")}});
  EXPECT_EQ(Captions(), QStringList({"B", "A"}));
  // A hive whose file does not exist gives an empty list, not a failure.
  EXPECT_TRUE(ToolsMenuItems(TRegHive(FDir.filePath("none.reg"), "HKEY_LOCAL_MACHINE")).isEmpty());
}

TEST_F(ToolsExtensionsTest, ExpandableValuesGetTheirEnvironmentAndPlatformResourcesAreEmpty) {
  // Must be set before the item is read, or there is nothing to put in for %VK_TOOL_HOME%.
  qputenv("VK_TOOL_HOME", "/opt/tool");
  Register("{E}", {{"MenuText", TRegValue::String("E")},
                   {"Exec", TRegValue::ExpandString("%VK_TOOL_HOME%/run")},
                   {"Script", TRegValue::String("res://ieframe.dll/script.htm")},
                   {"MenuStatusBar", TRegValue::String("@ieframe.dll, 12")}});
  const TVKToolsMenuItem item = ReadToolsMenuItem(FHive, "{E}");
  EXPECT_EQ(item.Exec, "/opt/tool/run");
  EXPECT_EQ(item.Script, "");
  EXPECT_EQ(item.Hint, "");
}

// Tags and external.menuArguments are matched in any case. The lines with <!--, the // comment and
// --> go, as does the blank one, and the line ends become plain \n, which leaves two lines.
TEST_F(ToolsExtensionsTest, AScriptFileYieldsOnlyItsCodeWithTheMenuArgumentsAsTheWindow) {
  const QString path = FDir.filePath("tool.htm");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<html><head><title>Tool</title></head><body>\r\n"
             "<SCRIPT language=\"JavaScript\" defer>\r\n"
             "<!--\r\n"
             "  // Shows the page's title\r\n"
             "var doc = external.menuArguments.document;\r\n"
             "\r\n"
             "alert(EXTERNAL.MenuArguments.location + doc.title);\r\n"
             "   -->\r\n"
             "</Script></body></html>\r\n");
  // Closing writes out the buffered text, which the reader opens through a second file object.
  file.close();
  Register("{S}", {{"MenuText", TRegValue::String("S")}, {"Script", TRegValue::String(path)}});
  EXPECT_EQ(ReadToolsMenuItem(FHive, "{S}").Script,
            "var doc = window.document;\nalert(window.location + doc.title);");
}

TEST(CutExtensionScript, TextWithoutAnEndOfScriptStaysAsItIs) {
  // Without the closing tag only the opening tag is cut; comments and menuArguments stay. An
  // opening tag that never ends leaves nothing, and text with just a closing tag is still cleaned
  // of its comment.
  EXPECT_EQ(CutExtensionScript("<script>\n// kept\nexternal.menuArguments.x()"), "\n// kept\nexternal.menuArguments.x()");
  EXPECT_EQ(CutExtensionScript("<script type=x"), "");
  EXPECT_EQ(CutExtensionScript("a();\n//b\n</script>"), "a();");
}

// A path without a comma is returned whole.
TEST(ExtensionIconFile, TheFileIsWhatComesBeforeTheIndex) {
  EXPECT_EQ(ExtensionIconFile("/opt/t/icon.ico,-3"), "/opt/t/icon.ico");
  EXPECT_EQ(ExtensionIconFile("/opt/t/icon.png"), "/opt/t/icon.png");
}
}  // namespace
