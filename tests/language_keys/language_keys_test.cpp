#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "settings/language.h"
#include "source_scan.h"
#include "util/text_codec.h"

namespace {
const QString kSourceDir = QStringLiteral(VK_SOURCE_DIR);
const QString kEnglishFile = kSourceDir + "/data/Languages/vkeng.ini";

QStringList Described(const QList<TKeyUse>& uses) {
  QStringList lines;
  for (const TKeyUse& use : uses) lines.append(use.Sections.join(u'|') + " > " + use.Key + " (" + use.File + ")");
  lines.sort();
  return lines;
}
}  // namespace

TEST(SourceScan, FindsLiteralKeysOutsideComments) {
  const QMap<QString, QString> sources = {
      {"ui/form.cpp", R"src(
        TranslateForm(this, "OPTIONS");
        label->setText("__Title");  // "__InComment" and GetGlobalText("Commented")
        /* GetText("MAIN", "BlockComment") */
        const char* js = R"js(x = "__NotAKey"; // "~~NotAKey" )js";
        button->setText(Language().GetGlobalText("Yes"));
        caption = Language().GetText( "MAIN",
                                      "MenuFile" );
        GetString(QStringLiteral("CONFIRM"), QStringLiteral("CloseAll"), fallback);
        GetGlobal(u"No", fallback);
        ok->setText("~~OK");
        open(u"http://example.com/__x");
        eval("__proto__");
        GetText(section, "Dynamic");
        const char quote = '"'; other->setText("__Other");
      )src"},
      {"ui/form.h", R"src(inline const char* kHeader = "__HeaderKey";)src"},
      {"ui/menus.cpp", "// Language section: MAIN\nmenu->addAction(\"__Marked\"); TranslateMenu(pm, \"POPUP\");"},
      {"logic/loose.cpp", "item->setText(\"__Orphan\"); int n = 1'000;"},
  };
  const TSourceScan scan = ScanSources(sources);
  EXPECT_EQ(Described(scan.Uses).join(u'\n').toStdString(), QStringList({
                                      "CONFIRM > CloseAll (ui/form.cpp)",
                                      "GLOBAL > No (ui/form.cpp)",
                                      "GLOBAL > OK (ui/form.cpp)",
                                      "GLOBAL > Yes (ui/form.cpp)",
                                      "MAIN > MenuFile (ui/form.cpp)",
                                      "MAIN|POPUP > Marked (ui/menus.cpp)",
                                      "OPTIONS > HeaderKey (ui/form.h)",
                                      "OPTIONS > Other (ui/form.cpp)",
                                      "OPTIONS > Title (ui/form.cpp)",
                                  }).join(u'\n').toStdString());
  EXPECT_EQ(scan.FilesWithoutSection.join(u'\n').toStdString(), "logic/loose.cpp");
}

TEST(LanguageKeys, EnglishFileHoldsEveryKeyTheCodeAsksFor) {
  ASSERT_TRUE(QFile::exists(kEnglishFile));
  const TStringLoader english(kEnglishFile);
  const TSourceScan scan = ScanSources(ReadSources(kSourceDir + "/src"));
  ASSERT_FALSE(scan.Uses.isEmpty()) << "the scan found no keys at all in " << qPrintable(kSourceDir);

  QList<TKeyUse> missing;
  for (const TKeyUse& use : scan.Uses) {
    const bool found = std::any_of(use.Sections.cbegin(), use.Sections.cend(),
                                   [&](const QString& section) { return english.Contains(section, use.Key); });
    if (!found) missing.append(use);
  }
  EXPECT_TRUE(missing.isEmpty()) << "keys missing from data/Languages/vkeng.ini:\n  "
                                 << qPrintable(Described(missing).join("\n  "));
  EXPECT_TRUE(scan.FilesWithoutSection.isEmpty())
      << "files with \"__Key\" texts whose section is unknown (translate the window there with a literal "
         "section, or add a comment line \"// Language section: NAME\"):\n  "
      << qPrintable(scan.FilesWithoutSection.join("\n  "));
}

// A repeated section or key is ignored when the file is read, so texts added
// there would silently never show.
TEST(LanguageKeys, EnglishFileRepeatsNoSectionAndNoKey) {
  QFile file(kEnglishFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QSet<QString> seen;
  QStringList repeated;
  QString section;
  for (const QString& rawLine : DecodeText(file.readAll()).split(u'\n')) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    const bool isSection = line.startsWith(u'[') && line.endsWith(u']');
    if (isSection) section = line.toCaseFolded();
    const QString name = isSection ? section : section + " > " + line.section(u'=', 0, 0).trimmed().toCaseFolded();
    if (seen.contains(name)) repeated.append(name);
    seen.insert(name);
  }
  EXPECT_TRUE(repeated.isEmpty()) << qPrintable(repeated.join("\n"));
}
