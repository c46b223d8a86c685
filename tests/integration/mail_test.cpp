// Handing a message to the desktop's mail program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "integration/mail.h"
#include "integration/mail_clients.h"
#include "support/wait_for.h"

namespace {
// Puts fake xdg-mime and xdg-email programs first on PATH: xdg-mime answers
// the given handler, xdg-email writes its arguments, one per line.
class MailTest : public ::testing::Test {
 protected:
  // The fake programs come before the old PATH, which stays in place because their scripts still
  // need sh and mv.
  void SetUp() override {
    ASSERT_TRUE(FBin.isValid());
    FOldPath = qgetenv("PATH");
    qputenv("PATH", (FBin.path() + ":" + FOldPath).toUtf8());
  }
  // PATH belongs to the whole process, so later tests would otherwise look in this test's folder.
  void TearDown() override { qputenv("PATH", FOldPath); }

  // The handler is put between apostrophes in the script and so must not contain one. The
  // arguments go to a .part file first and are moved when complete, so a waiting test never reads
  // half a list.
  void FakeMailHandler(const QByteArray& handler) {
    Write("xdg-mime", "#!/bin/sh\necho '" + handler + "'\n");
    Write("xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                           ArgumentsFile().toUtf8() + ".part'\nmv '" + ArgumentsFile().toUtf8() + ".part' '" +
                           ArgumentsFile().toUtf8() + "'\n");
  }
  QString ArgumentsFile() const { return FBin.filePath("arguments"); }
  // No file yet gives an empty list, which the tests wait on. Skipping empty parts removes the
  // piece after the last line end, but it would also hide an argument that is empty.
  QStringList Arguments() const {
    QFile file(ArgumentsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }

 private:
  // The file is flushed and closed when it leaves scope, before a test can start the script.
  void Write(const QString& name, const QByteArray& script) {
    QFile file(FBin.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QTemporaryDir FBin;
  QByteArray FOldPath;
};
}  // namespace

// An address beginning with a dash could pass for an option, so it must directly follow --to. The
// subject must arrive with its $(...) unexpanded.
TEST_F(MailTest, EveryTextTravelsAsTheValueOfItsOption) {
  FakeMailHandler("mailer.desktop");
  TMailMessage message;
  message.To = "-x@example.org";
  message.Subject = "News; $(rm -rf ~)";
  message.Attachments = {"/tmp/a group.kgf"};
  ASSERT_EQ(SendMail(message), TMailResult::Started);
  // Started tells only that the program was launched, so its output has to be waited for.
  ASSERT_TRUE(WaitFor([&] { return !Arguments().isEmpty(); }));
  EXPECT_EQ(Arguments(), QStringList({"--utf8", "--to", "-x@example.org", "--subject", "News; $(rm -rf ~)",
                                      "--attach", "/tmp/a group.kgf"}));
}

TEST_F(MailTest, WithoutAMailProgramNothingIsStarted) {
  // With an empty handler the fake xdg-mime prints just a line end, which has to count as no mail
  // program.
  FakeMailHandler("");
  EXPECT_EQ(SendMail({}), TMailResult::NoMailProgram);
  EXPECT_TRUE(Arguments().isEmpty());
  EXPECT_EQ(DefaultMailHandler(), QString());
}

TEST(LinkMailSubject, QuotesAmpersandsAndApostrophesGoAndNothingElse) {
  // Taking out the ampersand leaves the blanks on both sides of it, hence two in a row.
  EXPECT_EQ(LinkMailSubject("Tom's \"Best\" & Co"), "Toms Best  Co");
  EXPECT_EQ(LinkMailSubject("Ünïcode — 日本語 <b>"), "Ünïcode — 日本語 <b>");
}

// The desktop's default mail program, from its desktop file in the user's
// applications folder, started with its own command.
TEST_F(MailTest, TheDefaultClientIsStartedWithTheCommandOfItsDesktopFile) {
  const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + "/applications";
  QDir().mkpath(applications);
  const QString started = QFileInfo(ArgumentsFile()).path() + "/started";
  const auto writeEntry = [&](const QString& id, const QByteArray& text) {
    QFile file(applications + "/" + id);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  // Two layers of escapes come off: the entry's \\" is \" after parsing and a plain quote after
  // splitting. The shell then runs echo "$0", and $0 is the first word after the script, --inbox.
  // The %u has no address to stand for and vanishes.
  writeEntry("fakemail.desktop", "[Desktop Entry]\nType=Application\nName=Fake Mail\n"
                                 "Exec=sh -c \"echo \\\\\"$0\\\\\" > '" + started.toUtf8() + "'\" --inbox %u\n"
                                 "MimeType=x-scheme-handler/mailto;\n");
  writeEntry("hidden.desktop", "[Desktop Entry]\nType=Application\nName=Hidden Mail\nExec=true\nHidden=true\n"
                               "MimeType=x-scheme-handler/mailto;\n");
  writeEntry("news.desktop", "[Desktop Entry]\nType=Application\nName=Reader\nExec=true\n"
                             "MimeType=x-scheme-handler/news;\n");
  // The answer of xdg-mime is a desktop file id, and DefaultClientFor has to find the client that
  // belongs to it.
  FakeMailHandler("fakemail.desktop");

  QStringList names;
  // Looks for single names instead of comparing the whole list, because this fixture itself limits
  // only PATH and not the folders searched for applications.
  for (const TMailClient& client : ClientsFor(kMailType)) names << client.Name;
  EXPECT_TRUE(names.contains("Fake Mail"));
  EXPECT_FALSE(names.contains("Hidden Mail"));
  EXPECT_FALSE(names.contains("Reader"));

  const std::optional<TMailClient> client = DefaultClientFor(kMailType);
  ASSERT_TRUE(client);
  // The program is the first element of Arguments. The third holds a temporary path, so only two
  // are compared.
  EXPECT_EQ(client->Arguments.mid(0, 2), QStringList({"sh", "-c"}));
  ASSERT_TRUE(StartClient(*client));
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(started); }));
  QFile file(started);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().trimmed(), "--inbox");
}
