// Closing the main window: the close query, then the stores of what the
// window mirrors, in the order later starts rely on.
#include <QApplication>
#include <QCloseEvent>
#include <QToolBar>

#include "browsing/downloads/active_downloads.h"
#include "browsing/tab/browser_tab.h"
#include "core/error_boundary.h"
#include "platform/launcher.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/startup/command_line.h"
#include "shell/chrome/full_screen.h"
#include "shell/address_bar/address_box.h"
#include "shell/main_window/main_input_filter.h"
#include "shell/main_window/main_window.h"
#include "shell/open_tabs/run_marker.h"
#include "shell/open_tabs/save_scheduler.h"
#include "shell/startup/startup_state.h"
#include "shell/tab_strip/vk_page_control.h"
#include "shell/tab_strip/vk_status_bar.h"

// The window asks its own question once, then each page its leave question,
// one after another; it closes when the last page has agreed, and stays when
// one of them stays. A close asked for meanwhile changes nothing.
void TfrmMain::closeEvent(QCloseEvent* event) {
  if (!FPagesAgreedToClose && !StartupState().SystemShutdown) {
    event->ignore();
    if (FAskingPagesToClose || !FormCloseQuery()) return;
    FAskingPagesToClose = true;
    FTabs->AskPagesToCloseWindow([this](bool allMayClose) {
      FAskingPagesToClose = false;
      FPagesAgreedToClose = allMayClose;
      if (allMayClose) close();
    });
    return;
  }
  FormDestroy();
  event->accept();
  QCoreApplication::quit();
}

void TfrmMain::SystemShutdownClose() {
  StartupState().SystemShutdown = true;
  close();
}

// Unfinished downloads decide alone; otherwise the shutdown question, when
// it is wanted.
bool TfrmMain::FormCloseQuery() {
  const TStringLoader& texts = Language();
  if (ActiveDownloadCount() > 0) {
    const QString caption = texts.GetGlobalText(QStringLiteral("DownloadersFound"));
    return Confirm(this, caption, caption, texts.GetGlobalText(QStringLiteral("DownloadersFoundPrompt")),
                   texts.GetGlobalText(QStringLiteral("Yes")), texts.GetGlobalText(QStringLiteral("No")), QString())
        .Accepted;
  }
  if (!Options().GetBool(TBoolOption::ConfirmShutdown)) return true;
  const TConfirmResult answer =
      AskToProceed(texts.GetText("CONFIRM", "ShutDown"), texts.GetText("CONFIRM", "ShutDownPrompt"));
  if (answer.Checked) Options().SetBool(TBoolOption::ConfirmShutdown, false);
  return answer.Accepted;
}

// A store that fails (a full disk) must not keep the window from closing or
// skip the stores after it; nothing is asked any more, each failure goes to
// the log.
void TfrmMain::FormDestroy() {
  FDestroyed = true;
  SetErrorReporter(nullptr);
  FSaveTimer->Stop();
  FAutoRefresh.SetEnabled(false);
  qApp->removeEventFilter(FInputFilter);
  StoreBlockingTotals();
  FTabs->SweepClosedTabs();
  if (FStartupMode == QLatin1String("Last")) RunReportingErrors([this] { SaveOpenTabs(); });
  RunReportingErrors([this] { StoreWindowOptions(); });
  RunReportingErrors([this] { FAddressBar->SaveAddressHistory(); });
  cboAddress->clear();
  RunReportingErrors([this] { StoreSideBarOptions(); });
  RunReportingErrors([this] { SaveBands(); });
  RunReportingErrors([this] { SaveToolbar(); });
  RunReportingErrors([] {
    if (!StartupState().SystemShutdown && Options().GetBool(TBoolOption::CleanOnClose))
      StartProgram(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--cleano"), kAfterProcessSwitch + QString::number(QCoreApplication::applicationPid())});
  });
  EndDesktopIntegration();
  TRunMarker().EndCleanly();
}

// Only what this window changed since it read the options goes back, in one
// registry write: another browser process or a hand edit may have changed
// the others meanwhile.
void TfrmMain::StoreWindowOptions() {
  TOptionMirror& options = *FOptionMirror;
  options.Store(TBoolOption::ShowFavIcons, pcPage->ShowUnseenMark());
  options.Store(TIntOption::MonitorNum, std::max<int>(0, QGuiApplication::screens().indexOf(screen())));
  options.Store(TBoolOption::BoldActiveTab, pcPage->BoldActiveTab());
  options.Store(TBoolOption::OpenNewInForeground, FTabs->Settings().NewInFront);
  options.Store(TBoolOption::OpenNewAtEnd, FTabs->Settings().NewAtEnd);
  options.Store(TIntOption::LimitTitleLength, FTabs->Settings().TitleLimit);
  options.Store(TBoolOption::KGCloseFirst, FTabs->Settings().CloseOthersFirst);
  options.Store(TBoolOption::DataEntryMode, FDataEntryMode);
  options.Store(TBoolOption::QuickSearchNewWin, FAddressBar->NewTabChoices().QuickSearch);

  const bool fullScreen = FFullScreen.Applied;
  options.Store(TBoolOption::FullScreen, fullScreen);
  const bool maximized = fullScreen ? FFullScreen.SavedMaximized : isMaximized();
  options.Store(TBoolOption::Maximized, maximized);
  if (!maximized) {
    const QRect bounds = StoredBounds(fullScreen ? FFullScreen.SavedBounds : NormalFrameBounds());
    options.Store(TIntOption::Top, bounds.top());
    options.Store(TIntOption::Left, bounds.left());
    options.Store(TIntOption::Height, bounds.height());
    options.Store(TIntOption::Width, bounds.width());
  }
  options.Store(TBoolOption::ViewToolbar, fullScreen ? FFullScreen.SavedToolbar : tbMain->isVisibleTo(this));
  options.Store(TBoolOption::ViewAddressBar, FCommands->Action(TCommand::ViewAddressBar)->isChecked());
  if (!fullScreen) options.Store(TBoolOption::ViewStatusBar, sbStatus->isVisibleTo(this));
  options.Commit();
}
