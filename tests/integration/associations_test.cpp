/*
 * Checks that taking or giving back the role of default browser edits the desktop's mimeapps.list
 * and leaves the other programs' lines in it alone. A test writes a list where it needs one, runs
 * TAssociations on it, then looks at the text or asks ReadAssociation which program comes first
 * for a key. The list and the folder for the program's own desktop file both lie in a temporary
 * directory.
 */
#include "integration/associations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "integration/desktop_entry.h"
#include "util/errors.h"

namespace {

class AssociationsTest : public ::testing::Test {
 protected:
  QString ListPath() const { return FDir.path() + "/config/mimeapps.list"; }
  TAssociations Make() const {
    return TAssociations(ListPath(), FDir.path() + "/applications", "/opt/my browsers/varkelion");
  }
  // Makes the config folder too. A test that does not call this starts with neither the folder nor
  // the list.
  void WriteList(const QByteArray& text) {
    QDir().mkpath(FDir.path() + "/config");
    QFile file(ListPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QString ReadList() const {
    QFile file(ListPath());
    // A list that cannot be opened reads as empty text. A check that some line is gone would then
    // pass by itself, so it needs another beside it that some line is still there.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // GoogleTest makes a new fixture object for each test, so no test sees the list of another.
  QTemporaryDir FDir;
};

// Another program's lines, a comment and another group, kept through every
// edit.
const QByteArray kOtherBrowserHasHttp =
    "# my defaults\n"
    "[Default Applications]\n"
    "text/html=varkelion.desktop;\n"
    "x-scheme-handler/http=firefox-esr.desktop;\n"
    "x-scheme-handler/https=varkelion.desktop;\n"
    "application/xhtml+xml=varkelion.desktop;\n"
    "application/x-mswinurl=varkelion.desktop;\n"
    "image/png=gimp.desktop;eog.desktop;\n"
    "x-scheme-handler/mailto=thunderbird.desktop;\n"
    "\n"
    "[Added Associations]\n"
    "text/plain=gedit.desktop;\n";

// All the web keys but http already name this program, and the one exception is enough for a no.
// Verb is the first desktop file on the key's line, without the semicolon.
TEST_F(AssociationsTest, OneKeyHeldByAnotherBrowserMeansNotTheDefault) {
  WriteList(kOtherBrowserHasHttp);
  const TAssociations associations = Make();
  EXPECT_FALSE(associations.IsDefaultBrowser());
  EXPECT_EQ(associations.ReadAssociation("http").Verb, "firefox-esr.desktop");
  EXPECT_EQ(associations.ReadAssociation("https").Verb, "varkelion.desktop");
}

TEST_F(AssociationsTest, MakingDefaultTakesEveryKeyAndKeepsEveryOtherLine) {
  WriteList(kOtherBrowserHasHttp);
  TAssociations associations = Make();
  associations.MakeDefault();
  EXPECT_TRUE(associations.IsDefaultBrowser());
  const QString text = ReadList();
  EXPECT_TRUE(text.contains("x-scheme-handler/http=varkelion.desktop;firefox-esr.desktop;\n"))
      << "the other browser stays as the next handler";
  for (const char* kept : {"# my defaults\n", "image/png=gimp.desktop;eog.desktop;\n",
                           "x-scheme-handler/mailto=thunderbird.desktop;\n", "text/plain=gedit.desktop;\n"})
    EXPECT_TRUE(text.contains(kept)) << kept;
  EXPECT_EQ(text.count("text/html="), 1) << "no duplicate line";
}

// The three outcomes for a key: http has another program first and stays as it is, https loses
// this program and falls to chromium, and text/html names nobody else, so its line in the defaults
// goes altogether. The line under the added associations keeps gedit.
TEST_F(AssociationsTest, GivingBackLeavesAnotherProgramsKeyAndItsOwnNextHandlerTakesOver) {
  WriteList("[Default Applications]\n"
            "x-scheme-handler/http=firefox-esr.desktop;\n"
            "x-scheme-handler/https=varkelion.desktop;chromium.desktop;\n"
            "text/html=varkelion.desktop;\n"
            "image/png=gimp.desktop;\n"
            "[Added Associations]\n"
            "text/html=varkelion.desktop;gedit.desktop;\n");
  TAssociations associations = Make();
  associations.GiveBack();
  const QString text = ReadList();
  EXPECT_TRUE(text.contains("x-scheme-handler/http=firefox-esr.desktop;\n"));
  EXPECT_TRUE(text.contains("x-scheme-handler/https=chromium.desktop;\n"));
  EXPECT_FALSE(text.contains("text/html=varkelion")) << "a default left with no program goes";
  EXPECT_TRUE(text.contains("[Added Associations]\ntext/html=gedit.desktop;\n"))
      << "no longer an added handler either, so the desktop cannot fall back to it";
  EXPECT_TRUE(text.contains("image/png=gimp.desktop;\n"));
  EXPECT_EQ(associations.ReadAssociation("https").Verb, "chromium.desktop");
}

// Starts without a list, so the first call has to create it. Taking http also takes https and
// htmlfile but not file, while giving back https leaves http taken.
TEST_F(AssociationsTest, TakingOneWebKeyTakesTheOtherTwoButGivingOneBackGivesOnlyIt) {
  TAssociations associations = Make();
  associations.SetAssociation("http", true);
  for (const char* key : {"htmlfile", "http", "https"})
    EXPECT_EQ(associations.ReadAssociation(key).Verb, "varkelion.desktop") << key;
  EXPECT_EQ(associations.ReadAssociation("file").Verb, "");
  associations.SetAssociation("https", false);
  EXPECT_EQ(associations.ReadAssociation("https").Verb, "");
  EXPECT_EQ(associations.ReadAssociation("http").Verb, "varkelion.desktop");
}

TEST_F(AssociationsTest, ATypeListedTwiceBecomesOneLineWithEveryProgramKept) {
  WriteList("[Default Applications]\n"
            "x-scheme-handler/http=firefox-esr.desktop;\n"
            "text/plain=gedit.desktop;\n"
            "x-scheme-handler/http=chromium.desktop;\n");
  TAssociations associations = Make();
  associations.SetAssociation("http", true);
  EXPECT_EQ(ReadList().count("x-scheme-handler/http="), 1);
  // The two lines are joined in the order of the file, firefox before chromium, with this program
  // put in front. Giving the key back therefore makes firefox the first again.
  EXPECT_TRUE(ReadList().contains("x-scheme-handler/http=varkelion.desktop;firefox-esr.desktop;chromium.desktop;\n"));
  associations.SetAssociation("http", false);
  EXPECT_EQ(associations.ReadAssociation("http").Verb, "firefox-esr.desktop");
  EXPECT_TRUE(ReadList().contains("text/plain=gedit.desktop;\n"));
}

// A plain path stays unquoted, as simpler readers (xdg-open) take the
// first word of Exec as it is.
TEST_F(AssociationsTest, TheDesktopFileStartsThisProgramWithTheAddressWhateverItsPath) {
  // The second path is /opt/my "odd" $HOME\100%/varkelion. Blanks, quotes, dollar, backslash and
  // percent all have a meaning in an Exec line, so each must be escaped when written and restored
  // when read.
  for (const QString program : {"/usr/bin/varkelion", "/opt/my \"odd\" $HOME\\100%/varkelion"}) {
    TAssociations associations(ListPath(), FDir.path() + "/applications", program);
    associations.SetAssociation("http", true);
    QFile file(associations.DesktopFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<TDesktopEntry> entry = ParseDesktopEntry(file.readAll());
    ASSERT_TRUE(entry);
    // Only http was set, yet the desktop file also declares https.
    EXPECT_TRUE(entry->Handles("x-scheme-handler/https"));
    // The blank in the address must not split it: the command has exactly two arguments, the
    // program and the whole address.
    EXPECT_EQ(DesktopExecArguments(entry->Exec, "http://a.test/?q=1 2"), QStringList({program, "http://a.test/?q=1 2"}));
    // Of the two paths only the one with a blank is quoted.
    EXPECT_EQ(entry->Exec.startsWith(u'"'), program.contains(u' ')) << program.toStdString();
  }
}

TEST_F(AssociationsTest, AListThatCannotBeWrittenIsAnError) {
  // A folder in the file's place makes the write fail for every user, whereas missing write
  // permission would not stop root.
  QDir().mkpath(ListPath());  // a folder where the file should be
  TAssociations associations = Make();
  EXPECT_THROW(associations.MakeDefault(), EFileError);
}

}  // namespace
