/*
 * Drives the list editor through its named widgets and checks both what it shows and what reaches
 * the data files. A test first saves a known list through Options(), then builds the editor, which
 * reads that list for its mode. Clicks and field edits change only the editor's rows, which
 * Lines() reports; the OK button writes them back and Cancel drops them. Tests that look at the
 * edit group must show the editor first, because visibility is read from the live widgets.
 */
#include "ui/search_engines/search_engine_dialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/folders.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"

namespace {

// A file that can't be opened gives the same empty result as an empty file.
QByteArray FileBytes(const QString& name) {
  QFile file(DataFolder() + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor as the person sees it: rows, buttons and the edit group.
class SearchEngineDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  static QPushButton* Button(TfrmSearchEngine& editor, const char* name) {
    return editor.findChild<QPushButton*>(name);
  }
  // click() does nothing on a disabled button, so these clicks obey the button states as a
  // person's would.
  static void Click(TfrmSearchEngine& editor, const char* name) { Button(editor, name)->click(); }
  static QTreeWidget* Rows(TfrmSearchEngine& editor) { return editor.findChild<QTreeWidget*>("lstEngines"); }
  static void Select(TfrmSearchEngine& editor, int row) {
    Rows(editor)->setCurrentItem(Rows(editor)->topLevelItem(row));
  }
  // isVisible() is false while the window itself is hidden, so this answer means something only
  // after show().
  static bool Editing(TfrmSearchEngine& editor) { return editor.findChild<QGroupBox*>("GroupBox1")->isVisible(); }
  // Presses the group's one confirm button, which inserts or updates depending on whether
  // cmdInsert or cmdUpdate opened the group. Refused input leaves the group open, so Fill can be
  // called again without reopening it.
  static void Fill(TfrmSearchEngine& editor, const QString& title, const QString& location) {
    editor.findChild<QLineEdit*>("edtTitle")->setText(title);
    editor.findChild<QLineEdit*>("edtLocation")->setText(location);
    Click(editor, "cmdUrlInsert");
  }
};

TEST_F(SearchEngineDialogTest, EachModeEditsItsOwnListUnderItsOwnCaption) {
  const struct {
    TSearchListMode Mode;
    const char* File;
    const char* Section;
    const char* Caption;
  } cases[] = {
      {TSearchListMode::SearchBar, "kbsearch.dat", "SEARCH_ENGINE", "OrganizeSearchBar"},
      {TSearchListMode::SearchEngines, "search.dat", "SEARCH_ENGINE", "OrganizeSearchEngines"},
      {TSearchListMode::QuickSearch, "qsearch.dat", "QUICK_SEARCH", "OrganizeQuickSearch"},
      {TSearchListMode::Aliases, "aliases.dat", "ALIASES", "OrganizeAliases"},
      {TSearchListMode::AddressTools, "addrtool.dat", "ADDRESS_TOOLS", "OrganizeAddressTools"},
      {TSearchListMode::Translators, "translate.dat", "TRANSLATORS", "OrganizeTranslators"},
  };
  for (const auto& c : cases) {
    Options().SaveList(c.File, {"One=https://one.test/", "Two=https://two.test/"});
    TfrmSearchEngine editor(c.Mode);
    EXPECT_EQ(editor.windowTitle(), Language().GetText(c.Section, c.Caption)) << c.File;
    // The line above compares two lookups of the same text, which would also agree if the text
    // were missing; this check rules out that placeholder.
    EXPECT_FALSE(editor.windowTitle().startsWith("UNDEFINED")) << c.File;
    EXPECT_EQ(editor.Lines(), QStringList({"One=https://one.test/", "Two=https://two.test/"})) << c.File;
  }
}

TEST_F(SearchEngineDialogTest, TheButtonsFollowTheSelectionAndTheEditGroup) {
  Options().SaveAliases({"a=https://a.test/"});
  TfrmSearchEngine editor(TSearchListMode::Aliases);
  editor.show();
  // One digit for each button in the order listed, so "100001" means that only cmdInsert and
  // cmdSort can be pressed.
  const auto enabled = [&] {
    QString state;
    for (const char* name : {"cmdInsert", "cmdUpdate", "cmdDelete", "cmdUp", "cmdDown", "cmdSort"})
      state += Button(editor, name)->isEnabled() ? '1' : '0';
    return state;
  };
  EXPECT_FALSE(Editing(editor));
  EXPECT_EQ(enabled(), "100001");
  Select(editor, 0);
  // Up and Down are enabled even though the list has one row; the ends of the list don't disable
  // them.
  EXPECT_EQ(enabled(), "111111");
  Click(editor, "cmdInsert");
  EXPECT_TRUE(Editing(editor));
  // While the edit group is open the row commands are all off, so the row being edited can't be
  // moved or deleted.
  EXPECT_EQ(enabled(), "000000");
  EXPECT_EQ(Button(editor, "cmdUrlInsert")->text(), Language().GetGlobalText("Insert"));
  editor.reject();  // Esc closes the edit group only
  EXPECT_TRUE(editor.isVisible());
  EXPECT_FALSE(Editing(editor));
  EXPECT_EQ(enabled(), "111111");
  Click(editor, "cmdUpdate");
  EXPECT_EQ(Button(editor, "cmdUrlInsert")->text(), Language().GetGlobalText("Update"));
  EXPECT_EQ(editor.findChild<QLineEdit*>("edtTitle")->text(), "a");
}

// A quick-search keyword is one word; an alias may have several. Empty
// fields are refused in every mode, and the group stays open.
TEST_F(SearchEngineDialogTest, AKeywordOfTwoWordsIsRefusedAnAliasOfTwoWordsIsNot) {
  // Both lists are emptied so that Lines() later holds just the rows added here.
  Options().SaveQuickSearch({});
  Options().SaveAliases({});
  TfrmSearchEngine quick(TSearchListMode::QuickSearch);
  quick.show();
  Click(quick, "cmdInsert");
  Fill(quick, "two words", "https://q.test/?q=%s");
  EXPECT_TRUE(Editing(quick));
  // The title would pass once trimmed, so it is the location of blanks alone that is refused.
  Fill(quick, "  kw  ", "   ");
  EXPECT_TRUE(Editing(quick));
  Fill(quick, "  kw  ", "  https://q.test/?q=%s ");
  EXPECT_FALSE(Editing(quick));
  EXPECT_EQ(quick.Lines(), QStringList({"kw=https://q.test/?q=%s"})) << "both fields trimmed";

  TfrmSearchEngine aliases(TSearchListMode::Aliases);
  aliases.show();
  Click(aliases, "cmdInsert");
  Fill(aliases, "my mail", "https://mail.test/");
  EXPECT_EQ(aliases.Lines(), QStringList({"my mail=https://mail.test/"}));
}

TEST_F(SearchEngineDialogTest, ACancelledEditorLeavesTheFileAsItWas) {
  Options().SaveSearchEngines({"B=https://b.test/", "A=https://a.test/"});
  // Raw bytes are compared, so even a rewrite with the same entries in another form would show.
  const QByteArray before = FileBytes("search.dat");
  {
    TfrmSearchEngine editor(TSearchListMode::SearchEngines);
    editor.show();
    Click(editor, "cmdInsert");
    Fill(editor, "C", "https://c.test/");
    // The rows are now B, A, C, so row 0 is B and becomes B2. Sorting gives A, B2, C, and the
    // delete then removes A: insert, update, sort and delete have all happened before the cancel.
    Select(editor, 0);
    Click(editor, "cmdUpdate");
    Fill(editor, "B2", "https://b2.test/");
    Click(editor, "cmdSort");
    Select(editor, 0);
    Click(editor, "cmdDelete");
    Click(editor, "cmdCancel");
    EXPECT_EQ(editor.result(), QDialog::Rejected);
  }
  EXPECT_EQ(FileBytes("search.dat"), before);
}

// OK writes the rows in their order: moved, sorted once (later rows come at
// the end), a title with "=" as it stands.
TEST_F(SearchEngineDialogTest, OkWritesTheRowsInTheirOrder) {
  Options().SaveAddressTools({"b=https://b.test/{url}", "c=https://c.test/{url}", "a=https://a.test/{url}"});
  TfrmSearchEngine editor(TSearchListMode::AddressTools);
  editor.show();
  // The rows go from b, c, a to a, b, c. Up leaves a at the top, Down gives b, a, c, and the new
  // row lands after c because the sort is not applied again.
  Click(editor, "cmdSort");
  Select(editor, 0);
  Click(editor, "cmdUp");  // not past the top
  Click(editor, "cmdDown");
  Click(editor, "cmdInsert");
  Fill(editor, "x=y", "https://x.test/");
  Click(editor, "cmdOk");
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_EQ(Options().LoadAddressTools(), QStringList({"b=https://b.test/{url}", "a=https://a.test/{url}",
                                                       "c=https://c.test/{url}", "x=y=https://x.test/"}));
  EXPECT_EQ(Rows(editor)->currentItem()->text(0), "a") << "the moved row stays selected";
}

}  // namespace
