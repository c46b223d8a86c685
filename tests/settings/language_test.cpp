/*
 * Runs the language-file loader, the process-wide loader behind Language(), the start-up choice of
 * a file and the languages menu against real files in a temporary folder. A test writes ini bytes,
 * builds a TStringLoader from the path and compares the texts it looks up. Installing a loader
 * changes state that outlives a test, so the fixture removes it at the end of each one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include "settings/language.h"
#include "settings/languages_menu.h"

namespace {
class LanguageTest : public ::testing::Test {
 protected:
  // The local QFile closes on return, so the bytes are on disk before the caller opens the path.
  // Opening for writing also truncates, which lets a test reuse a name. The open is checked with
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = FDir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  TStringLoader Load(const QByteArray& bytes) { return TStringLoader(Write("lang.ini", bytes)); }
  QString Folder() const { return FDir.path(); }

  // A null loader brings back the state in which lookups give their defaults. Without this, a test
  // that ends with a loader installed would pass its texts on to the next one.
  void TearDown() override { InstallLanguage(nullptr); }

 private:
  QTemporaryDir FDir;
};

// A default that occurs in none of the test files, so an absent key can be told from a key whose
// text is empty.
const char kMissing[] = "<missing>";
}  // namespace

TEST_F(LanguageTest, ReadsEntriesByTheFileRules) {
  struct Case {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"blanks around = and at the line end", "[OPTIONS]\n  Title  =  Options  \t\n", "OPTIONS", "Title", "Options"},
      {"split at the first =", "[S]\nA=b=c\n", "S", "A", "b=c"},
      {"text as written", "[S]\nA=\"quoted\" \\n %s\n", "S", "A", "\"quoted\" \\n %s"},
      {"keys and sections ignore case", "[options]\nTITLE=Options\n", "Options", "title", "Options"},
      {"section name trimmed", "[  S  ]\nA=1\n", "S", "A", "1"},
      {"CR LF lines", "[S]\r\nA=1\r\nB=2\r\n", "S", "B", "2"},
      {"first key wins", "[S]\nA=1\na=2\n", "S", "A", "1"},
      {"repeated section is ignored", "[S]\nA=1\n[s]\nB=3\n", "S", "B", kMissing},
      {"lines before the first section", "A=0\n[S]\n", "S", "A", kMissing},
      {"comment lines", "[S]\n;A=1\n  ; B=2\nA=3\n", "S", "A", "3"},
      {"a line without = has no key", "[S]\nNoEquals\n", "S", "NoEquals", kMissing},
      {"an unclosed bracket starts no section", "[S]\n[T\nA=1\n", "S", "A", "1"},
      {"empty text is a text", "[S]\nA=\n", "S", "A", ""},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, since the rows share one EXPECT line.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.file).GetString(c.section, c.key, kMissing), QString::fromUtf8(c.expected));
  }
}

TEST_F(LanguageTest, ShorthandsShowWhatIsMissing) {
  const TStringLoader loader = Load("[GLOBAL]\nOK=Fine\n[MAIN]\nCaption=Main\n");
  EXPECT_EQ(loader.GetText("MAIN", "Caption"), "Main");
  EXPECT_EQ(loader.GetText("MAIN", "Nothing"), "UNDEFINED: MAIN > Nothing");
  EXPECT_EQ(loader.GetGlobalText("OK"), "Fine");
  EXPECT_EQ(loader.GetGlobalText("Nothing"), "UNDEFINED: GLOBAL > Nothing");
  EXPECT_EQ(loader.GetGlobal("ok", kMissing), "Fine");
  // Caption exists under MAIN, so getting the default shows that the lookup stays inside GLOBAL.
  EXPECT_EQ(loader.GetGlobal("Caption", kMissing), kMissing);
}

TEST_F(LanguageTest, Windows1252FileReads) {
  // The literal is split after \xE7 because a hex escape takes in all hex digits that follow, and
  // the "a" of "ais" is one. Neither high byte forms valid UTF-8 here. 0x80 is the euro sign in
  // Windows-1252 but a control character in Latin-1, so it tells those two apart.
  const TStringLoader loader = Load("[INFO]\nLanguage=Fran\xE7" "ais\n[GLOBAL]\nClose=Fermer \x80\n");
  EXPECT_EQ(loader.GetString("INFO", "Language", kMissing), QString::fromUtf8("Français"));
  EXPECT_EQ(loader.GetGlobalText("Close"), QString::fromUtf8("Fermer €"));
}

TEST_F(LanguageTest, MissingFileAndNoInstalledLoaderGiveDefaults) {
  const TStringLoader missing(Folder() + "/nothing.ini");
  EXPECT_EQ(missing.GetText("MAIN", "Caption"), "UNDEFINED: MAIN > Caption");
  EXPECT_EQ(Language().GetGlobalText("OK"), "UNDEFINED: GLOBAL > OK");

  InstallLanguage(std::make_unique<TStringLoader>(Write("lang.ini", "[GLOBAL]\nOK=Fine\n")));
  EXPECT_EQ(Language().GetGlobalText("OK"), "Fine");
  InstallLanguage(nullptr);
  EXPECT_EQ(Language().GetGlobalText("OK"), "UNDEFINED: GLOBAL > OK");
}

TEST_F(LanguageTest, PrefixRuleFindsTheTextOrLeavesTheValue) {
  TStringLoader loader = Load(
      "[OPTIONS]\nTitle=Options\nEmpty=\n[MAIN]\nTitle=Main\n[GLOBAL]\nOK=Fine\n");
  // "__" looks in this section and "~~" in GLOBAL. That is why "~~Title" finds nothing although
  // OPTIONS and MAIN both have a Title.
  loader.SetCurrentSection("OPTIONS");
  struct Case {
    const char* value;
    const char* expected;  // empty: the value stays as it is
  };
  const Case cases[] = {
      {"__Title", "Options"}, {"__title", "Options"}, {"~~OK", "Fine"},   {"~~Title", ""},
      {"_Title", ""},         {"Title", ""},          {"~Title", ""},     {"--Title", ""},
      {"__Missing", ""},      {"__Empty", ""},        {"__", ""},         {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // An empty result means "leave the value alone". "__Empty" finds its key but gives the same
    // result as "__Missing", so an empty translation never blanks a caption.
    EXPECT_EQ(loader.TranslatedText(c.value), QString::fromUtf8(c.expected));
  }

  // objectName serves as a text property that a plain QObject already has. The return value tells
  // whether the property was changed.
  QObject component;
  component.setObjectName("__Title");
  EXPECT_TRUE(loader.TranslateProperty(&component, "objectName"));
  EXPECT_EQ(component.objectName(), "Options");
  component.setObjectName("__Missing");
  EXPECT_FALSE(loader.TranslateProperty(&component, "objectName"));
  EXPECT_EQ(component.objectName(), "__Missing");
  EXPECT_FALSE(loader.TranslateProperty(&component, "noSuchProperty"));
  // Setting an undeclared name creates a dynamic property, here holding an int, so this covers a
  // property that exists but is not text.
  component.setProperty("count", 3);
  EXPECT_FALSE(loader.TranslateProperty(&component, "count"));
}

TEST_F(LanguageTest, StartUpFallsBackToEnglishWhenTheOptionNamesNoFile) {
  Write("vkeng.ini", "[INFO]\nLanguage=English\n");
  Write("deu.ini", "[INFO]\nLanguage=Deutsch\n");
  // A folder with a fitting name shows that mere existence is not enough for the option to be
  // accepted.
  QDir(Folder()).mkdir("folder.ini");
  QTemporaryDir outside;
  // The temporary QFile closes at once and leaves an empty file. It has to exist, or the "../" row
  // would fall back for being missing and not for leading out of the folder.
  QFile(outside.filePath("x.ini")).open(QIODevice::WriteOnly);
  const QString english = Folder() + "/vkeng.ini";
  struct Case {
    const char* name;
    QString option;
    QString expected;
  };
  const Case cases[] = {
      {"an existing file", "deu.ini", Folder() + "/deu.ini"},
      {"a missing file", "fra.ini", english},
      {"letter case counts", "DEU.INI", english},
      {"empty", "", english},
      {"a folder", "folder.ini", english},
      {"a path out of the folder", "../" + QDir(outside.path()).dirName() + "/x.ini", english},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseLanguageFile(Folder(), c.option), c.expected);
  }
}

TEST_F(LanguageTest, LanguagesMenuListsEveryLanguageFile) {
  Write("vkeng.ini", "[INFO]\nLanguage=English\n");
  Write("deu.ini", "[INFO]\nLanguage=Deutsch\n");
  Write("Nodata.INI", "[GLOBAL]\nOK=OK\n");
  Write("readme.txt", "[INFO]\nLanguage=Not a language\n");

  // Expected order is by file name ignoring case: deu.ini, Nodata.INI, vkeng.ini. Sorting by
  // caption would put the empty one first, and a case-sensitive sort would put Nodata.INI first.
  // readme.txt stays out because of its extension, even though it has a Language entry.
  const QList<TLanguageEntry> entries = ListLanguages(Folder(), "deu.ini");
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0].Caption, "Deutsch");
  EXPECT_EQ(entries[0].Path, Folder() + "/deu.ini");
  EXPECT_TRUE(entries[0].Checked);
  EXPECT_EQ(entries[1].Caption, "");
  EXPECT_FALSE(entries[1].Checked);
  EXPECT_EQ(entries[2].Caption, "English");
  EXPECT_FALSE(entries[2].Checked);

  // The current file is matched by exact name, so a different letter case, an absent file or an
  // empty option leaves the menu without a check mark.
  for (const char* current : {"DEU.INI", "fra.ini", ""}) {
    SCOPED_TRACE(current);
    for (const TLanguageEntry& entry : ListLanguages(Folder(), current)) EXPECT_FALSE(entry.Checked);
  }
  EXPECT_TRUE(ListLanguages(Folder() + "/none", "vkeng.ini").isEmpty());
}

TEST_F(LanguageTest, ChoosingALanguageNamesItsFileOnlyWhileItExists) {
  const TLanguageEntry entry{"Deutsch", Write("deu.ini", "[INFO]\nLanguage=Deutsch\n"), false};
  EXPECT_EQ(ChooseLanguage(entry), "deu.ini");
  // Removing the file after the entry was built stands for a menu that has gone stale: the choice
  // then yields an empty name.
  QFile::remove(entry.Path);
  EXPECT_EQ(ChooseLanguage(entry), "");

  // The notice takes its message and button text from the GLOBAL section of the loader installed
  // at that moment. Its caption is not among the file's entries.
  InstallLanguage(std::make_unique<TStringLoader>(
      Write("vkeng.ini", "[GLOBAL]\nChangeRestart=Restart to apply.\nOK=Fine\n")));
  const TRestartNotice notice = LanguageRestartNotice();
  EXPECT_EQ(notice.Caption, "Varkelion");
  EXPECT_EQ(notice.Message, "Restart to apply.");
  EXPECT_EQ(notice.OkText, "Fine");
}
