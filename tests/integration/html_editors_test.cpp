/*
 * Runs the editor list and the editor launch against desktop files written into folders of the
 * test's own. The helpers build and write the entries, then ListHtmlEditors or EditWith finds them
 * through the XDG variables, so the files and variables must be in place before either is called.
 * The launch test starts a real script and reads back the arguments it recorded.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "integration/html_editors.h"

namespace {
// Applications in the user's folder ($XDG_DATA_HOME) and in one system
// folder ($XDG_DATA_DIRS), so that nothing installed on the machine shows.
class HtmlEditorsTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test goes on with an unusable
  // folder.
  void SetUp() override {
    ASSERT_TRUE(FSystem.isValid());
    qputenv("XDG_DATA_DIRS", FSystem.path().toUtf8());
  }

  static QString UserApplications() { return qEnvironmentVariable("XDG_DATA_HOME") + "/applications"; }
  QString SystemApplications() const { return FSystem.path() + "/applications"; }

  // Creates the parent folders first, because opening a QFile for writing does not. The assertion
  // needs a void function and leaves only this helper.
  static void Write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // The extra lines land in the main group after MimeType, and each has to bring its own line end.
  static QByteArray Entry(const QByteArray& name, const QByteArray& extra = {},
                          const QByteArray& types = "text/html;", const QByteArray& exec = "true %f") {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\nMimeType=" + types + "\n" +
           extra;
  }

  QTemporaryDir FSystem;
};

QStringList Captions(const QList<THtmlEditor>& editors) {
  QStringList captions;
  // Joining caption and id lets one list comparison check both, and the order too.
  for (const THtmlEditor& editor : editors) captions += editor.Caption + " | " + editor.Id;
  return captions;
}
}  // namespace

// Sorting ignores case, so "bluefish" comes before "Installed". A file in a subfolder gets an id
// with a dash, kde4/writer.desktop becoming kde4-writer.desktop, and an entry without a name shows
// its id as caption.
TEST_F(HtmlEditorsTest, ListsOfferedHtmlApplicationsByCaption) {
  Write(UserApplications() + "/zed.desktop", Entry("Zed"));
  Write(UserApplications() + "/kde4/writer.desktop", Entry("Page Writer", {}, "text/plain;text/html"));
  Write(SystemApplications() + "/bluefish.desktop", Entry("bluefish"));
  // Has the same id as the user's zed.desktop, which takes its place in the list.
  Write(SystemApplications() + "/zed.desktop", Entry("System Zed"));
  Write(UserApplications() + "/removed.desktop", Entry("Removed", "Hidden=true\n"));
  // The user's hidden entry of the same id must suppress this one as well, not just itself.
  Write(SystemApplications() + "/removed.desktop", Entry("Removed by the user"));
  Write(UserApplications() + "/menuless.desktop", Entry("Menuless", "NoDisplay=true\n"));
  Write(UserApplications() + "/uninstalled.desktop", Entry("Uninstalled", "TryExec=/nonexistent/editor\n"));
  // A bare program name in TryExec is looked for on PATH, unlike the absolute path above.
  Write(UserApplications() + "/installed.desktop", Entry("Installed", "TryExec=sh\n"));
  Write(UserApplications() + "/viewer.desktop", Entry("Image Viewer", {}, "image/png;"));
  Write(UserApplications() + "/link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nURL=x\nMimeType=text/html\n");
  Write(UserApplications() + "/nameless.desktop", "[Desktop Entry]\nType=Application\nExec=e\nMimeType=text/html\n");

  EXPECT_EQ(Captions(ListHtmlEditors()), QStringList({
                                             "bluefish | bluefish.desktop",
                                             "Installed | installed.desktop",
                                             "nameless.desktop | nameless.desktop",
                                             "Page Writer | kde4-writer.desktop",
                                             "Zed | zed.desktop",
                                         }));
}

// The viewer is a visible application, yet it is refused because it does not take text/html.
TEST_F(HtmlEditorsTest, EditWithRefusesAnUnknownOrHiddenEditor) {
  Write(UserApplications() + "/removed.desktop", Entry("Removed", "Hidden=true\n"));
  Write(UserApplications() + "/viewer.desktop", Entry("Image Viewer", {}, "image/png;"));
  EXPECT_FALSE(EditWith("unknown.desktop", "/tmp/a.htm"));
  EXPECT_FALSE(EditWith("removed.desktop", "/tmp/a.htm"));
  EXPECT_FALSE(EditWith("viewer.desktop", "/tmp/a.htm"));
}

TEST_F(HtmlEditorsTest, EditWithStartsTheEditorWithThePathAsOneArgument) {
  // The editor records its arguments, one a line, in <script>.out.
  const QString script = FSystem.path() + "/bin/record args";
  // The output is written under another name and then moved, so the waiting loop can never open a
  // half-written file.
  Write(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The script's path holds a blank, so Exec has to quote it or the program name would end at
  // "record".
  Write(UserApplications() + "/recorder.desktop",
        Entry("Recorder", {}, "text/html;", "\"" + script.toUtf8() + "\" --edit %f"));
  // A shell would expand $HOME, `id` and the star, so an unchanged copy in the output shows that
  // none handled the path.
  const QString path = QStringLiteral("/tmp/my page; echo $HOME `id` \"q\" 'a' & *.htm");

  ASSERT_TRUE(EditWith("recorder.desktop", path));

  QFile output(script + ".out");
  // Waits up to 200 times 50 ms, about ten seconds, as the editor runs on its own.
  for (int tries = 0; tries < 200 && !output.exists(); ++tries) QThread::msleep(50);
  ASSERT_TRUE(output.open(QIODevice::ReadOnly)) << "the editor did not run";
  EXPECT_EQ(QString::fromUtf8(output.readAll()), "--edit\n" + path + "\n");
}
