// The window's Tools-menu extensions and the question whether to become the
// default browser, on the fake engine.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFile>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "integration/associations.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/startup_state.h"
#include "support/wait_for.h"
#include "fake_window_fixture.h"

namespace {
class MainWindowDesktopTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
  }

  static void Register(const QString& subkey, const QString& caption, const QString& name, const QString& value) {
    const QString key = QString(RegistryPaths::kToolsExtensionsKey) + "\\" + subkey;
    Registry().LocalMachine().WriteString(key, "MenuText", caption);
    Registry().LocalMachine().WriteString(key, name, value);
  }
  static QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
  }
};

TEST_F(MainWindowDesktopTest, ExtensionsFormTheirOwnGroupAfterCleanUpAndAScriptRunsInTheActivePage) {
  Register("{A}", "Tool A", "Script", "document.title = 'A';");
  Register("{B}", "Tool B", "Exec", "/bin/true");
  TfrmMain window;
  window.show();
  window.GetActivePage()->NavigateTo("http://page.test/");
  auto* tools = window.findChild<QMenu*>("pmTools");
  ASSERT_TRUE(tools);
  Q_EMIT tools->aboutToShow();
  Q_EMIT tools->aboutToShow();  // built once
  const QStringList texts = Texts(*tools);
  const QString cleanup = window.Commands().Action(TCommand::Cleanup)->text();
  const qsizetype at = texts.indexOf(cleanup);
  ASSERT_GE(at, 0);
  EXPECT_EQ(texts.mid(at, 5), QStringList({cleanup, "-", "Tool B", "Tool A", "-"}));
  EXPECT_EQ(texts.at(at + 5), window.Commands().Action(TCommand::ProgramOptions)->text());

  tools->actions().at(at + 3)->trigger();
  auto* control = static_cast<TFakeWebBrowser*>(window.GetActivePage()->Browser()->Control());
  EXPECT_EQ(control->RunScripts(), QStringList({"document.title = 'A';"}));
}

// The question comes after the start, without holding it up; Yes takes the
// associations, and the unticked box stops the question for good.
TEST_F(MainWindowDesktopTest, TheStartAsksToBecomeTheDefaultBrowserAndYesMakesIt) {
  Options().SetBool(TBoolOption::AskDefaultBrowser, true);
  StartupState().StartAddress = "http://given.test/";
  TfrmMain window;
  window.show();
  EXPECT_EQ(window.GetActivePage()->LocationURL(), "http://given.test/");
  TfrmConfirm* question = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (question = window.findChild<TfrmConfirm*>("frmAskDefault")) != nullptr; }));
  EXPECT_FALSE(question->isModal());
  question->CheckBox()->setChecked(false);
  question->OkButton()->click();
  EXPECT_TRUE(TAssociations::ForUser().IsDefaultBrowser());
  EXPECT_FALSE(Options().GetBool(TBoolOption::AskDefaultBrowser));
}

// A fake desktop mail set-up on PATH: xdg-mime names a handler, xdg-email
// writes its arguments, one per line.
TEST_F(MainWindowDesktopTest, SendLinkHandsTheCleanedTitleAndTheAddressToTheMailProgram) {
  QTemporaryDir bin;
  const QString arguments = bin.filePath("arguments");
  const auto script = [&](const QString& name, const QByteArray& text) {
    QFile file(bin.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + text);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  script("xdg-mime", "echo mailer.desktop\n");
  script("xdg-email", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + arguments.toUtf8() + ".part'; mv '" +
                          arguments.toUtf8() + ".part' '" + arguments.toUtf8() + "'\n");
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toUtf8() + ":" + path);
  TfrmMain window;
  window.show();
  window.GetActivePage()->NavigateTo("http://page.test/a?b=1&c=2");
  auto* control = static_cast<TFakeWebBrowser*>(window.GetActivePage()->Browser()->Control());
  control->ChangeTitle("Tom's \"Best\" & Co");
  window.Commands().Action(TCommand::SendLink)->trigger();
  EXPECT_TRUE(WaitFor([&] { return QFile::exists(arguments); }));
  qputenv("PATH", path);
  QFile file(arguments);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts),
            QStringList({"--utf8", "--subject", "Toms Best  Co", "--body", "http://page.test/a?b=1&c=2"}));
}
}  // namespace
