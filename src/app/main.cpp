// Varkelion's entry point. The program-wide services come first, in the
// order the rest of the program relies on (the settings store, then the
// language file it names, then the page engine); then the command line fixes
// the process's one role: uninstall run, activation-file install or removal,
// cleanup window, forwarder to the running browser, or the browser itself.
// A start that finds a browser answering decides on a plain core application
// first, so that handing over an address loads nothing only the browser needs.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "browsing/engine/qtwebengine/engine_cleanup.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "core/error_boundary.h"
#include "platform/instance_channel.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/automation/automation_server.h"
#include "shell/automation/service_file.h"
#include "shell/chrome/command_icons.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/application.h"
#include "shell/startup/bring_to_front.h"
#include "shell/startup/command_line.h"
#include "shell/startup/hidden_window.h"
#include "shell/startup/hive_damage.h"
#include "shell/startup/roles.h"
#include "shell/startup/session_end.h"
#include "shell/startup/startup_state.h"
#include "shell/startup/uninstall.h"
#include "shell/tab_strip/logo.h"
#include "ui/cleanup/cleanup_window.h"
#include "ui/downloads/download_window.h"
#include "ui/page_dialogs/page_dialog_box.h"
#include "util/errors.h"

namespace {
QSize UsableScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

void InstallLanguageFile() {
  const QString languageFile = Options().GetStr(TStrOption::LanguageFile);
  InstallLanguage(std::make_unique<TStringLoader>(ChooseLanguageFile(LanguagesFolder(), languageFile)));
}

// The process's identity, the language and the command line, as every role
// reads them.
TCommandLine ReadStart() {
  SetAppTitle();
  InstallLanguageFile();
  TCommandLine line = ParseCommandLine(QCoreApplication::arguments().mid(1));
  line.StartAddress = AbsoluteIfRelativeFile(line.StartAddress);
  AdoptCommandLine(line, ControlKeyHeld());
  return line;
}

// While a browser answers on the channel, a start that would hand its
// address over decides its role on a core application: no window system
// connection, no OpenGL context sharing, no engine schemes, fonts or icons.
// Answers the exit code when it forwarded. Otherwise (the option for several
// instances, or the browser gone meanwhile) it releases all it took, the
// channel included, and the start goes on as any other.
std::optional<int> ForwardWhileABrowserRuns(int& argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const bool answers = InstanceSeemsRunning(QString::fromLatin1(kHiddenWindowClassName));
  if (DecideRole(ParseCommandLine(arguments), answers, false) != TProcessRole::Forwarder) return std::nullopt;
  QCoreApplication app(argc, argv);
  KeepHiveDamageForLater();
  TStartupReads startupReads(Options());
  const TCommandLine line = ReadStart();
  TVKHiddenWin hiddenWindow;
  if (DecideRoleNow(line, hiddenWindow) != TProcessRole::Forwarder) return std::nullopt;
  for (const QString& message : startupReads.Finish()) ReportError(message);
  return RunForwarder(line);
}

int InstallOrRemoveServiceFile(TProcessRole role) {
  try {
    if (role == TProcessRole::ServiceFileInstall) {
      InstallServiceFile(QCoreApplication::applicationFilePath());
    } else {
      RemoveServiceFile();
    }
  } catch (const EVarkelionError& error) {
    std::fprintf(stderr, "varkelion: %s\n", error.what());
  }
  return 0;
}

// The failures of the start's reads, shown over the window once the loop
// runs.
void ReportStartupFailures(TStartupReads& startupReads) {
  const QStringList messages = startupReads.Finish();
  QTimer::singleShot(0, qApp, [messages] {
    for (const QString& message : messages) ReportError(message);
  });
}

// The browser: the inter-instance channel (listening since the role was
// decided) and the automation object live from before the main window is
// created until after it is gone.
int RunBrowser(QApplication& app, TVKHiddenWin& hiddenWindow, TStartupReads& startupReads) {
  InstallQtWebEngine();
  InstallEngineCleanup();
  QApplication::setWindowIcon(ApplicationIcon());
  InstallFallbackIconTheme();
  SetPageDialogs(std::make_unique<TPageDialogBox>());
  InstallDownloadWindows();
  TVarkelionApp automation;
  automation.PublishInstance(nullptr);
  TSessionEndWatcher sessionEnd;

  {
    TfrmMain window;
    hiddenWindow.SetOpenRequestHandler([&window](const QString& address, bool newTab) { window.OpenRequest(address, newTab); });
    automation.SetTarget(&window);
    QObject::connect(&sessionEnd, &TSessionEndWatcher::ShutdownRequested, &window, &TfrmMain::SystemShutdownClose);
    window.show();
    ReportStartupFailures(startupReads);
    app.exec();
    automation.SetTarget(nullptr);
    hiddenWindow.SetOpenRequestHandler({});
  }
  automation.WithdrawInstance();
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> forwarded = ForwardWhileABrowserRuns(argc, argv)) return *forwarded;
  PrepareQtWebEngine();
  TVarkelionApplication app(argc, argv);
  ShowHiveDamageOnceTheLoopRuns();
  // Until the window is up, a value of another type than text takes its
  // default; its message is shown once the window is there.
  TStartupReads startupReads(Options());
  SetScreenSizeProvider(UsableScreenSize);
  const TCommandLine line = ReadStart();
  TVKHiddenWin hiddenWindow;
  const TProcessRole role = DecideRoleNow(line, hiddenWindow);
  if (role != TProcessRole::Browser)
    for (const QString& message : startupReads.Finish()) ReportError(message);
  switch (role) {
    case TProcessRole::Uninstall:
      return RunUninstall();
    case TProcessRole::ServiceFileInstall:
    case TProcessRole::ServiceFileRemove:
      return InstallOrRemoveServiceFile(role);
    case TProcessRole::Cleanup:
      QApplication::setWindowIcon(ApplicationIcon());
      return RunCleanupWindow(line.CleanMode, line.AfterProcess);
    case TProcessRole::Forwarder:
      return RunForwarder(line);
    case TProcessRole::Browser:
      break;
  }
  // The window ends the loop itself once its close sequence has run; hiding
  // it in the tray must not.
  QApplication::setQuitOnLastWindowClosed(false);
  return RunBrowser(app, hiddenWindow, startupReads);
}
