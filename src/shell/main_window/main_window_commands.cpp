// The main window's commands: what each action of the command table does.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QToolBar>
#include <functional>

#include "browsing/tab/browser_tab.h"
#include "core/error_boundary.h"
#include "integration/mail_clients.h"
#include "platform/launcher.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "settings/used_folders.h"
#include "shell/address_bar/address_box.h"
#include "shell/chrome/close_all_dialog.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/chrome/hand_off.h"
#include "shell/chrome/open_dialog.h"
#include "shell/main_window/main_window.h"
#include "shell/tab_strip/vk_page_control.h"
#include "util/internet_shortcut.h"
#include "util/url_strings.h"

void TfrmMain::ConnectCommands() {
  using TTab = TBrowserTab;
  const std::pair<TCommand, std::function<void()>> handlers[] = {
      {TCommand::NewTab, [this] { actNewBlankExecute(); }},
      {TCommand::NewCurrent, [this] { actNewCurrentExecute(); }},
      {TCommand::NewHome, [this] { NewTab()->GoHome(); }},
      {TCommand::NewSearch, [this] { NewTab()->GoSearch(); }},
      {TCommand::NewBlank, [this] { NewTab()->MakeBlank(); }},
      {TCommand::NewFromClipboard, [this] { pmNewClipboardClick(); }},
      {TCommand::NewInstance, [this] { StartNewInstance(); }},
      {TCommand::Cleanup, [this] { mnuToolsCleanUpClick(); }},
      {TCommand::ProgramOptions, [this] { pmOptionsSettingsClick(); }},
      {TCommand::Open, [this] { actOpenExecute(); }},
      {TCommand::OpenFile, [this] { actOpenFileExecute(); }},
      {TCommand::ReopenLast, [this] { ReopenLast(); }},
      {TCommand::Close, [this] { actCloseExecute(); }},
      {TCommand::CloseAll, [this] { CloseAllTabs(false, false); }},
      {TCommand::CloseAllKeepCurrent, [this] { FTabs->CloseAllKeepCurrent(); }},
      {TCommand::CloseAllShowList, [this] { CloseAllShowList(); }},
      {TCommand::SaveAs, [this] { ExecuteOnActive(&TTab::SaveAs); }},
      {TCommand::PageSetup, [this] { ExecuteOnActive(&TTab::PageSetup); }},
      {TCommand::Print, [this] {
         if (GetActivePage()) GetActivePage()->Print(true);
       }},
      {TCommand::PrintPreview, [this] { ExecuteOnActive(&TTab::PrintPreview); }},
      {TCommand::SendLink, [this] { SendLinkByMail(); }},
      {TCommand::SendPage, [this] { SendPageByMail(); }},
      {TCommand::ReadMail, [this] { StartDefaultClient(kMailType, Language().GetText("MAIL", "NoMailProgram")); }},
      {TCommand::ExploreDataFolder, [this] {
         TellIfHandOffFailed(this, ExploreFolder(DataFolder()), THandOff::Open, QDir::toNativeSeparators(DataFolder()));
       }},
      {TCommand::Properties, [this] { ExecuteOnActive(&TTab::Properties); }},
      {TCommand::Exit, [this] { close(); }},
      {TCommand::Cut, [this] { ExecuteOnActive(&TTab::Cut); }},
      {TCommand::Copy, [this] { ExecuteOnActive(&TTab::Copy); }},
      {TCommand::Paste, [this] { ExecuteOnActive(&TTab::Paste); }},
      {TCommand::SelectAll, [this] { ExecuteOnActive(&TTab::SelectAll); }},
      {TCommand::Find, [this] { ExecuteOnActive(&TTab::Find); }},
      {TCommand::ViewStatusBar, [this] { ToggleBand(TCommand::ViewStatusBar); }},
      {TCommand::ViewAddressBar, [this] { ToggleBand(TCommand::ViewAddressBar); }},
      {TCommand::ViewToolbar, [this] { ToggleBand(TCommand::ViewToolbar); }},
      {TCommand::ViewMenuBar, [this] { ToggleBand(TCommand::ViewMenuBar); }},
      {TCommand::CustomizeToolbar, [this] { pmCustomizeToolbarDialogClick(); }},
      {TCommand::LockToolbars, [this] { axLockToolbarsExecute(); }},
      {TCommand::Back, [this] { ExecuteOnActive(&TTab::GoBack); }},
      {TCommand::Forward, [this] { ExecuteOnActive(&TTab::GoForward); }},
      {TCommand::Home, [this] { ExecuteOnActive(&TTab::GoHome); }},
      {TCommand::Search, [this] { ExecuteOnActive(&TTab::GoSearch); }},
      {TCommand::PreviousTab, [this] { FTabs->SelectPreviousTab(); }},
      {TCommand::NextTab, [this] { FTabs->SelectNextTab(); }},
      {TCommand::Stop, [this] { ExecuteOnActive(&TTab::Stop); }},
      {TCommand::StopAll, [this] { StopAll(); }},
      {TCommand::Refresh, [this] { ExecuteOnActive(&TTab::Refresh); }},
      {TCommand::RefreshAll, [this] { RefreshAll(); }},
      {TCommand::TextLarger, [this] {
         if (GetActivePage() && GetActivePage()->Browser()) GetActivePage()->Browser()->ChangeTextSize(1);
       }},
      {TCommand::TextSmaller, [this] {
         if (GetActivePage() && GetActivePage()->Browser()) GetActivePage()->Browser()->ChangeTextSize(-1);
       }},
      {TCommand::ViewSource, [this] { ExecuteOnActive(&TTab::ViewSource); }},
      {TCommand::FullScreen, [this] { SetFullScreen(!FFullScreen.Applied); }},
      {TCommand::HelpTopics, [this] { OpenMakerPage(QStringLiteral("help.html")); }},
      {TCommand::Support, [this] { OpenMakerPage(QStringLiteral("support.html")); }},
      {TCommand::EmailUpdates, [this] { OpenMakerPage(QStringLiteral("updates.html")); }},
      {TCommand::About, [this] { ShowAbout(this); }},
      {TCommand::ToggleDataEntryMode, [this] { ToggleDataEntryMode(); }},
      {TCommand::ToggleLock, [this] {
         if (GetActivePage()) GetActivePage()->SetLocked(!GetActivePage()->Locked());
       }},
      {TCommand::StickyTitle, [this] { ExecuteOnActive(&TTab::ToggleStickyTitle); }},
      {TCommand::ToggleNewInFront, [this] { FTabs->Settings().NewInFront = !FTabs->Settings().NewInFront; }},
      {TCommand::GoHomeAddress, [this] { ExecuteOnActive(&TTab::GoHomeAddress); }},
      {TCommand::NextLink, [this] { ExecuteOnActive(&TTab::FollowNextLink); }},
      {TCommand::FocusAddress, [this] {
         if (tbAddressBar->isVisible()) cboAddress->FocusAndSelect();
       }},
      {TCommand::DropAddressList, [this] {
         if (!tbAddressBar->isVisible()) return;
         cboAddress->FocusAndSelect();
         cboAddress->showPopup();
       }},
      {TCommand::CloseAddressList, [this] { FAddressBar->CancelDropDown(); }},
  };
  for (const auto& [command, handler] : handlers)
    connect(FCommands->Action(command), &QAction::triggered, this, [run = handler] { RunReportingErrors(run); });

  for (int seconds : {0, 15, 30, 60, 120, 300})
    connect(FCommands->Action(*AutoRefreshCommand(seconds * 1000)), &QAction::triggered, this,
            [this, seconds] { RunReportingErrors([this, seconds] { SetAutoRefresh(seconds * 1000); }); });
  for (TCommand size : {TCommand::TextSize0, TCommand::TextSize1, TCommand::TextSize2, TCommand::TextSize3,
                        TCommand::TextSize4})
    connect(FCommands->Action(size), &QAction::triggered, this, [this, size] {
      if (GetActivePage()) GetActivePage()->SetTextSize(EngineTextSize(size));
    });

  const auto clipboardChanged = [this] {
    FCommands->SetEnabled(TCommand::NewFromClipboard, !QGuiApplication::clipboard()->text().isEmpty());
  };
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, clipboardChanged);
  clipboardChanged();
  FCommands->ShowNewTabShortcuts(FTabs->Settings().NewAction);
  ConnectAddressCommands();
}

void TfrmMain::ExecuteOnActive(void (TBrowserTab::*operation)()) {
  if (TBrowserTab* tab = GetActivePage()) (tab->*operation)();
}

// New Tab loads what the option NewAction asks for: the blank page, the
// address the active tab had, or the home page.
void TfrmMain::actNewBlankExecute() {
  const QString previous = GetActivePage() ? GetActivePage()->LocationURL() : QString();
  TBrowserTab* tab = NewTab();
  switch (FTabs->Settings().NewAction) {
    case 1:
      if (!previous.isEmpty()) tab->NavigateTo(previous);
      break;
    case 2:
      tab->GoHome();
      break;
    default:
      if (tab->LocationURL() != kBlankAddress) tab->MakeBlank();
      break;
  }
  if (tbAddressBar->isVisible()) cboAddress->FocusAndSelect();
}

void TfrmMain::actNewCurrentExecute() {
  const QString address = GetActivePage() ? GetActivePage()->LocationURL() : QString();
  TBrowserTab* tab = NewTab();
  if (!address.isEmpty()) tab->NavigateTo(address);
}

void TfrmMain::pmNewClipboardClick() {
  const QString text = QGuiApplication::clipboard()->text().trimmed();
  if (!text.isEmpty()) OpenLocation(text, true);
}

void TfrmMain::actOpenExecute() {
  const TOpenResult choice = AskOpen(this, cboAddress->History(), Options().GetBool(TBoolOption::OpenNewTab));
  Options().SetBool(TBoolOption::OpenNewTab, choice.NewTab);
  if (!choice.Accepted || choice.Text.trimmed().isEmpty()) return;
  TBrowserTab* tab = GetActivePage();
  if (choice.NewTab) {
    tab = NewTab();
    tab->MakeBlank();
    tab->ActivateOnNavigate = true;
  }
  if (!tab) return;
  tab->Stop();
  tab->NavigateTo(WithShortcutResolved(choice.Text.trimmed()));
}

// The first file goes into the active tab when that is an idle blank page,
// every further file into a new tab.
void TfrmMain::actOpenFileExecute() {
  const QString last = LastUsedFolder();
  const QStringList files = QFileDialog::getOpenFileNames(this, QString(), last.isEmpty() ? QDir::homePath() : last);
  if (!files.isEmpty()) RememberUsedFolder(files.first());
  for (const QString& file : files) NewTab()->NavigateTo(QUrl::fromLocalFile(file).toString());
}

void TfrmMain::actCloseExecute() {
  if (TBrowserTab* tab = GetActivePage(); tab && !FTabs->GroupOpening()) FTabs->CloseTab(tab);
}

void TfrmMain::ReopenLast() {
  const QString address = FTabs->TakeNewestClosedTab();
  if (!address.isEmpty()) OpenLocation(address, true);
}

// The list is of the tabs as they were when it opened: a tab that closes or
// moves while it is shown keeps its row's meaning.
void TfrmMain::CloseAllShowList() {
  FTabs->SweepClosedTabs();
  QStringList labels;
  QList<QPointer<TBrowserTab>> listed;
  for (TBrowserTab* tab : FTabs->Pages()) {
    labels << (tab->StickyTitle().isEmpty() ? tab->CaptionText() : tab->StickyTitle());
    listed << tab;
  }
  QList<TBrowserTab*> ticked;
  for (int index : AskPagesToClose(this, labels))
    if (TBrowserTab* tab = listed.value(index)) ticked << tab;
  FTabs->ClosePages(ticked);
}

void TfrmMain::StopAll() {
  for (TBrowserTab* tab : FTabs->Pages()) tab->Stop();
}

void TfrmMain::RefreshAll() {
  for (TBrowserTab* tab : FTabs->Pages()) tab->Refresh();
}

// Automatic refresh is the window's, for every tab; the interval is stored at
// once and checked in the View menu.
void TfrmMain::SetAutoRefresh(int intervalMs) {
  Options().SetInt(TIntOption::AutoRefresh, intervalMs);
  FCommands->CheckAutoRefresh(intervalMs);
  FAutoRefresh.SetEnabled(false);
  if (intervalMs <= 0) return;
  FAutoRefresh.SetInterval(intervalMs);
  FAutoRefresh.OnTimer = [this] { RefreshAll(); };
  FAutoRefresh.SetEnabled(true);
}

void TfrmMain::ToggleDataEntryMode() {
  FDataEntryMode = !FDataEntryMode;
  ShowStatusText(Language().GetText("MAIN", FDataEntryMode ? "DataEntryModeOn" : "DataEntryModeOff"));
}

void TfrmMain::StartNewInstance() {
  const QString program = QCoreApplication::applicationFilePath();
  TellIfHandOffFailed(this, StartProgram(program, {QStringLiteral("--new")}), THandOff::Start, program);
}

void TfrmMain::OpenMakerPage(const QString& fileName) { OpenLocation(MakerPageUrl(fileName), true); }
