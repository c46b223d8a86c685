// The page dialogs' contents: the site named, the page's text shown as it
// stands, the stop box, the sign-in fields, the file filters and where the
// file chooser starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/folders.h"
#include "settings/language.h"
#include "settings/used_folders.h"
#include "support/wait_for.h"
#include "ui/page_dialogs/file_chooser.h"
#include "ui/page_dialogs/page_message_dialog.h"
#include "ui/page_dialogs/sign_in_dialog.h"

namespace {
// Each test gets the English texts loaded before its body runs and removed after it, so none
// depends on a language left behind by another.
class PageDialogsUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }
};

// The texts are sorted because a button box orders its buttons by platform style; expected lists
// must therefore be alphabetical, with any "&" counted as part of the text. The dialog must hold a
// button box, since the search result is used without a check.
QStringList ButtonTexts(const QDialog& dialog) {
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) texts.append(button->text());
  texts.sort();
  return texts;
}

using TKind = TPageMessageDialog::TKind;

TEST_F(PageDialogsUiTest, MessageDialogsNameTheSiteAndShowThePageTextAsPlainText) {
  const QString markup = "<b>bold?</b> & <a href='x'>link</a>";
  struct TCase {
    const char* Name;
    TKind Kind;
    bool OfferStop;
    QStringList Buttons;
  };
  const QList<TCase> cases = {
      {"alert", TKind::Alert, false, {"OK"}},
      {"confirm with stop box", TKind::Confirm, true, {"Cancel", "OK"}},
      {"prompt", TKind::Prompt, false, {"Cancel", "OK"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPageMessageDialog dialog(c.Kind, {nullptr, "https://example.com:8443", c.OfferStop}, markup, "suggested");
    EXPECT_EQ(dialog.windowTitle(), "https://example.com:8443 says");
    // Child widgets are found by object name, so renaming one in the dialog breaks these tests.
    // The assert stops the test before a null label is read.
    const auto* message = dialog.findChild<QLabel*>("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), markup);
    // text() returns the same string whatever the format, so only this check shows that the tags
    // would appear as characters and not as bold text or a link.
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    // The stop box and the text field must be absent when not wanted, not just hidden: findChild
    // would still find a hidden one.
    EXPECT_EQ(dialog.findChild<QCheckBox*>("stop") != nullptr, c.OfferStop);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("text") != nullptr, c.Kind == TKind::Prompt);
    EXPECT_EQ(ButtonTexts(dialog), c.Buttons);
  }
  EXPECT_EQ(TPageMessageDialog::Caption({}), "This page says");
}

TEST_F(PageDialogsUiTest, PromptAndStopBoxAnswers) {
  TPageMessageDialog dialog(TKind::Prompt, {nullptr, "http://a.test", true}, "Name?", "suggested");
  EXPECT_EQ(dialog.Text(), "suggested");
  // Replaces the suggestion, so the later Text() check tells typed text from the default.
  dialog.findChild<QLineEdit*>("text")->setText("typed");
  dialog.findChild<QCheckBox*>("stop")->setChecked(true);
  dialog.accept();
  EXPECT_EQ(dialog.Text(), "typed");
  EXPECT_TRUE(dialog.Result().Accepted);
  EXPECT_TRUE(dialog.Result().StopDialogs);
}

TEST_F(PageDialogsUiTest, LeaveQuestionOffersLeaveAndStay) {
  TPageMessageDialog dialog(TKind::Leave, {nullptr, "http://a.test", false}, {});
  EXPECT_EQ(dialog.windowTitle(), "http://a.test says");
  EXPECT_EQ(ButtonTexts(dialog), QStringList({"&Leave", "&Stay"}));
  dialog.reject();
  EXPECT_FALSE(dialog.Result().Accepted);
}

TEST_F(PageDialogsUiTest, SignInNamesSiteAndRealmHidesThePasswordAndGivesItOnlyOnce) {
  TSignInDialog dialog({"http://intranet.test", "Staff <only>", false}, nullptr);
  EXPECT_EQ(dialog.findChild<QLabel*>("prompt")->text(), "http://intranet.test asks for a user name and password.");
  EXPECT_EQ(dialog.findChild<QLabel*>("realm")->text(), "The site says: \"Staff <only>\"");
  EXPECT_EQ(dialog.findChild<QLabel*>("realm")->textFormat(), Qt::PlainText);
  auto* password = dialog.findChild<QLineEdit*>("password");
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  dialog.findChild<QLineEdit*>("user")->setText("alice");
  password->setText("s3cret");
  dialog.accept();
  const std::optional<TCredentials> credentials = dialog.TakeCredentials();
  ASSERT_TRUE(credentials.has_value());
  EXPECT_EQ(credentials->User(), "alice");
  EXPECT_EQ(credentials->Password(), "s3cret");
  EXPECT_TRUE(password->text().isEmpty());

  // With the last field true the question names a proxy, and an empty realm gives no realm label
  // at all.
  TSignInDialog proxy({"proxy.test:3128", {}, true}, nullptr);
  EXPECT_EQ(proxy.findChild<QLabel*>("prompt")->text(), "The proxy proxy.test:3128 asks for a user name and password.");
  EXPECT_EQ(proxy.findChild<QLabel*>("realm"), nullptr);
  // A password is typed before the dialog is rejected, to show that cancelling gives no
  // credentials even when a field is filled.
  proxy.findChild<QLineEdit*>("password")->setText("typed");
  proxy.reject();
  EXPECT_FALSE(proxy.TakeCredentials().has_value());
}

TEST_F(PageDialogsUiTest, FileFiltersFromTheTypesAPageAccepts) {
  const QString all = "All files (*)";
  EXPECT_EQ(FileChooserFilters({}), QStringList({all}));
  // Endings are trimmed, lower-cased and listed once in order of first appearance: ".PDF", "
  // .txt", ".pdf" become "*.pdf *.txt".
  EXPECT_EQ(FileChooserFilters({".PDF", " .txt", ".pdf"}), QStringList({"Accepted files (*.pdf *.txt)", all}));
  // A type with no known endings adds no "Accepted files" entry, so the person can still pick a
  // file.
  EXPECT_EQ(FileChooserFilters({"unknown/type"}), QStringList({all}));
  const QString images = FileChooserFilters({"image/*"}).first();
  EXPECT_TRUE(images.contains("*.png") && images.contains("*.jpg")) << images.toStdString();
  EXPECT_TRUE(FileChooserFilters({"text/csv"}).first().contains("*.csv"));
}
// Where the file dialog opens and which name it holds, read off the dialog
// while it is shown.
QStringList StartOfChooser(TFileChooserMode mode, const QStringList& oldFiles) {
  QStringList seen;
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
        seen = QStringList{dialog->directory().absolutePath()} + dialog->selectedFiles();
        dialog->reject();
      }
  });
  EXPECT_TRUE(ChooseFilesForPage({}, mode, oldFiles, {}).isEmpty());
  return seen;
}

TEST_F(PageDialogsUiTest, FileChooserStartsWhereThePagesNamePointsNeverInTheWorkingFolder) {
  const QString downloads = DownloadFolder();
  EXPECT_EQ(StartOfChooser(TFileChooserMode::Save, {"report.pdf"}),
            QStringList({downloads, QDir(downloads).filePath("report.pdf")}));
  // Only the last part of the page's name is used: "../../report.pdf" opens in the download folder
  // as "report.pdf" and does not climb out of it.
  EXPECT_EQ(StartOfChooser(TFileChooserMode::Save, {"../../report.pdf"}),
            QStringList({downloads, QDir(downloads).filePath("report.pdf")}));
  // Only the folder is compared here; value(0) gives an empty string, not a crash, if no dialog
  // was seen.
  EXPECT_EQ(StartOfChooser(TFileChooserMode::OpenOne, {""}).value(0), QDir::homePath());
}
}  // namespace
