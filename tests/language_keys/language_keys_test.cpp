/*
 * Compares the text keys used in the C++ sources with the language files, and the language files
 * with each other. ScanSources pulls the keys out of source text; it is first tried on small
 * samples and then run over the src folder, where each key must be in the English file under one
 * of its possible sections. ReadEntries instead reads a language file line by line, which keeps
 * repeats and order visible. As translations must match the English file entry by entry, the check
 * against English covers them too.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "settings/language.h"
#include "source_scan.h"
#include "util/text_codec.h"

namespace {
const QString kSourceDir = QStringLiteral(VK_SOURCE_DIR);
const QString kEnglishFile = kSourceDir + "/data/Languages/vkeng.ini";

// Sorted, so the result does not depend on the order of the scan. A key with two possible sections
// reads "MAIN|POPUP > Marked (ui/menus.cpp)".
QStringList Described(const QList<TKeyUse>& uses) {
  QStringList lines;
  for (const TKeyUse& use : uses) lines.append(use.Sections.join(u'|') + " > " + use.Key + " (" + use.File + ")");
  lines.sort();
  return lines;
}
}  // namespace

// A "__" text takes the section its file translates with, and form.h takes that of form.cpp. A
// "~~" text belongs to GLOBAL, and a call with literal names gives its own section. Raw strings,
// comments, "__proto__" and a call whose section is a variable yield nothing.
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
  // The samples also hold apostrophes that could derail a scanner: '"' must not open a string, or
  // "__Other" would be lost, and the one in 1'000 must not open a character.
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
  // A "__" text without any known section is reported by file here and is not among the uses.
  EXPECT_EQ(scan.FilesWithoutSection.join(u'\n').toStdString(), "logic/loose.cpp");
}

TEST(LanguageKeys, EnglishFileHoldsEveryKeyTheCodeAsksFor) {
  ASSERT_TRUE(QFile::exists(kEnglishFile));
  const TStringLoader english(kEnglishFile);
  const TSourceScan scan = ScanSources(ReadSources(kSourceDir + "/src"));
  // An empty scan would let the checks below pass without having compared anything.
  ASSERT_FALSE(scan.Uses.isEmpty()) << "the scan found no keys at all in " << qPrintable(kSourceDir);

  QList<TKeyUse> missing;
  for (const TKeyUse& use : scan.Uses) {
    // One matching section is enough, because a file that names several does not tell which of
    // them a text belongs to.
    const bool found = std::any_of(use.Sections.cbegin(), use.Sections.cend(),
                                   [&](const QString& section) { return english.Contains(section, use.Key); });
    if (!found) missing.append(use);
  }
  // All gaps are gathered first, so a single run names every one of them.
  EXPECT_TRUE(missing.isEmpty()) << "keys missing from data/Languages/vkeng.ini:\n  "
                                 << qPrintable(Described(missing).join("\n  "));
  EXPECT_TRUE(scan.FilesWithoutSection.isEmpty())
      << "files with \"__Key\" texts whose section is unknown (translate the window there with a literal "
         "section, or add a comment line \"// Language section: NAME\"):\n  "
      << qPrintable(scan.FilesWithoutSection.join("\n  "));
}

namespace {
// One "section > key" entry of a language file as written, in file order.
struct TEntry {
  QString Name;  // case-folded "section > key", or "section" for a section line
  QString Text;
};

QList<TEntry> ReadEntries(const QString& path) {
  QFile file(path);
  // An unreadable file looks like one without entries, which the test for repeats rejects.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<TEntry> entries;
  QString section;
  for (const QString& rawLine : DecodeText(file.readAll()).split(u'\n')) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      // The brackets stay in the name, so a key is recorded as "[main] > yes".
      section = line.toCaseFolded();
      entries.append({section, {}});
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    // For a line without an equals sign the index is -1, and left(-1) gives the whole line, so it
    // becomes a name with empty text.
    entries.append({section + " > " + line.left(equals).trimmed().toCaseFolded(),
                    equals < 0 ? QString() : line.mid(equals + 1).trimmed()});
  }
  return entries;
}

// What a translation must carry over unchanged: placeholders the code fills in
// (%s, %d, %1, %%, %name, {url}), HTML tags, and whether the text has an
// accelerator ("&&" is a literal ampersand, not one).
QStringList FixedTokens(const QString& text) {
  // The order of the alternatives matters: && is tried before the single &, otherwise its first
  // half would count as an accelerator. "Save && &Close" thus gives one "&". An ampersand before a
  // blank matches nothing.
  static const QRegularExpression token(QStringLiteral(R"(%%|%\d+|%[A-Za-z]+|\{\w+\}|<[^<>]+>|&&|&(?=\S))"));
  QStringList tokens;
  for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
    if (match.captured() != "&&") tokens.append(match.captured());
  }
  // Sorting lets a translation move its placeholders: "%1 of %2" and "%2: %1" give the same list.
  // The accelerator is captured without its letter, so that may differ as well.
  tokens.sort();
  return tokens;
}

// The English file has to stay first, as the comparison of translations skips the first element.
const QStringList kLanguageFiles = {kEnglishFile, kSourceDir + "/data/Languages/vkdeu.ini"};
}  // namespace

// A repeated section or key is ignored when the file is read, so texts added
// there would silently never show.
TEST(LanguageKeys, NoFileRepeatsASectionOrAKey) {
  for (const QString& path : kLanguageFiles) {
    SCOPED_TRACE(path.toStdString());
    QSet<QString> seen;
    QStringList repeated;
    const QList<TEntry> entries = ReadEntries(path);
    ASSERT_FALSE(entries.isEmpty());
    for (const TEntry& entry : entries) {
      // Names are case-folded and include the section, so "Yes" and "yes" in one section are a
      // repeat, while the same key in two sections is not.
      if (seen.contains(entry.Name)) repeated.append(entry.Name);
      seen.insert(entry.Name);
    }
    EXPECT_TRUE(repeated.isEmpty()) << qPrintable(repeated.join("\n"));
  }
}

// Every translation holds the English file's sections and keys in the same
// order, so that a text the code asks for is never missing from it alone, and
// keeps each text's placeholders so that filling them in still works.
TEST(LanguageKeys, TranslationsMatchTheEnglishFile) {
  const QList<TEntry> english = ReadEntries(kEnglishFile);
  for (const QString& path : kLanguageFiles.mid(1)) {
    SCOPED_TRACE(path.toStdString());
    const QList<TEntry> translated = ReadEntries(path);
    QStringList englishNames, translatedNames;
    for (const TEntry& entry : english) englishNames.append(entry.Name);
    for (const TEntry& entry : translated) translatedNames.append(entry.Name);
    // Stops this test on a difference, because the loop below pairs the entries by index and needs
    // both lists to have the same length and order.
    ASSERT_EQ(translatedNames.join(u'\n').toStdString(), englishNames.join(u'\n').toStdString());

    QStringList changed;
    for (qsizetype i = 0; i < english.size(); ++i) {
      // The text of this one entry is free to differ. The name is written the way ReadEntries
      // builds it, in lower case and with brackets.
      if (english[i].Name == "[info] > language") continue;
      if (FixedTokens(english[i].Text) != FixedTokens(translated[i].Text))
        changed.append(english[i].Name + ": " + english[i].Text + " -> " + translated[i].Text);
    }
    EXPECT_TRUE(changed.isEmpty()) << "texts whose placeholders, tags or accelerator differ:\n  "
                                   << qPrintable(changed.join("\n  "));
  }
}
