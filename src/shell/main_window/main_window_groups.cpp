// The main window's KelionGroups: the menu and its folder watcher, saving
// the tabs as a group, adding a tab to one, organizing and mailing a group,
// opening one.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QPointer>

#include "browsing/tab/browser_tab.h"
#include "core/error_boundary.h"
#include "groups/group_tree.h"
#include "groups/kelion_group.h"
#include "platform/folder_watcher.h"
#include "platform/folders.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/chrome/menu_bar.h"
#include "shell/groups_menu/frm_kelion_group.h"
#include "shell/groups_menu/group_dialogs.h"
#include "shell/groups_menu/kelion_groups_menu.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/status_presenter.h"

namespace {
// One entry per visible tab, in tab order: sticky title, address, lock.
void AddTab(TKelionGroup& group, const TBrowserTab& tab) {
  group.AddEntry(tab.StickyTitle(), tab.SavedAddress(), tab.Locked());
}
}  // namespace

void TfrmMain::BuildKelionGroups() {
  RunReportingErrors([] { SeedKelionGroups(ProgramFolder(), DefaultDataFolder(), KelionGroupsFolder()); });
  FGroupsMenu = new TKelionGroupsMenu(FMenuBar->Menu(TMenuId::KelionGroups),
                                      {FCommands->Action(TCommand::AddToKelionGroup),
                                       FCommands->Action(TCommand::SaveAsKelionGroup),
                                       FCommands->Action(TCommand::OrganizeKelionGroups),
                                       FCommands->Action(TCommand::SendKelionGroup)},
                                      KelionGroupsFolder());
  connect(FGroupsMenu, &TKelionGroupsMenu::GroupChosen, this, &TfrmMain::KelionGroupClick);
  FGroupsWatcher = new TFolderWatcher(this);
  connect(FGroupsWatcher, &TFolderWatcher::Changed, this, &TfrmMain::KelionGroupsChanged);
  FGroupsWatcher->SetFolder(KelionGroupsFolder());

  const std::pair<TCommand, void (TfrmMain::*)()> handlers[] = {
      {TCommand::SaveAsKelionGroup, &TfrmMain::actSaveAsKelionGroupExecute},
      {TCommand::AddToKelionGroup, &TfrmMain::pmAddToKelionGroupClick},
      {TCommand::OrganizeKelionGroups, &TfrmMain::actOrganizeKelionGroupsExecute},
      {TCommand::SendKelionGroup, &TfrmMain::mnuFileSendKelionGroupClick},
      {TCommand::OpenKelionGroupsMenu, &TfrmMain::mnuKelionGroupsClick},
  };
  for (const auto& [command, handler] : handlers) {
    FCommands->SetAvailable(command, true);
    connect(FCommands->Action(command), &QAction::triggered, this,
            [this, run = handler] { RunReportingErrors([this, run] { (this->*run)(); }); });
  }
}

void TfrmMain::KelionGroupsChanged() {
  FGroupsMenu->MarkForRebuild();
  Q_EMIT KelionGroupsFolderChanged();
}

void TfrmMain::mnuKelionGroupsClick() { FMenuBar->Popup(TMenuId::KelionGroups); }

void TfrmMain::KelionGroupClick(const QString& path) {
  OpenKelionGroup(path, FTabs->Settings().CloseOthersFirst, false);
}

bool TfrmMain::OpenKelionGroup(const QString& path, bool closeOthers, bool restored, bool askPages) {
  const TKelionGroupRead read = ReadKelionGroupFile(path);
  if (!read.Error.isEmpty()) FStatus->ShowStatusText(read.Error);
  FTabs->OpenKelionGroup(read.Entries, closeOthers, restored, askPages);
  return !read.Entries.isEmpty();
}

void TfrmMain::actSaveAsKelionGroupExecute() {
  SweepClosedTabs();
  TGroupFileDialogs dialogs(this);
  TKelionGroup group(&dialogs, QString());
  for (int i = 0; i < FTabs->PageCount(); ++i)
    if (FTabs->Page(i)->TabVisible()) AddTab(group, *FTabs->Page(i));
  group.Save();
  FGroupsMenu->MarkForRebuild();
}

void TfrmMain::pmAddToKelionGroupClick() {
  if (TBrowserTab* tab = GetActivePage()) pmTabAddToKelionGroupClick(tab);
}

void TfrmMain::pmTabAddToKelionGroupClick(TBrowserTab* tab) {
  // The tab may close while the dialog is open.
  const QPointer<TBrowserTab> target(tab);
  const QString path = ChooseKelionGroupFile(this);
  FGroupsMenu->MarkForRebuild();
  if (path.isEmpty() || !target) return;
  TGroupFileDialogs dialogs(this);
  TKelionGroup group(&dialogs, path);
  AddTab(group, *target);
  RunReportingErrors([&group] { group.Save(); });
}

void TfrmMain::actOrganizeKelionGroupsExecute() { OrganizeKelionGroup(ChooseKelionGroupFile(this)); }

void TfrmMain::OrganizeKelionGroup(const QString& path) {
  if (path.isEmpty() || !TKelionGroup::IsKelionGroupFile(path)) return;
  TfrmKelionGroup dialog(this, path);
  if (dialog.exec() == QDialog::Accepted) FGroupsMenu->MarkForRebuild();
}

void TfrmMain::mnuFileSendKelionGroupClick() { SendKelionGroup(ChooseKelionGroupFile(this)); }

void TfrmMain::SendKelionGroup(const QString& path) {
  if (path.isEmpty()) return;
  switch (TKelionGroup(nullptr, path).Send()) {
    case TGroupSendResult::NoMailProgram:
      ShowError(this, Language().GetText(QStringLiteral("KelionGroups"), QStringLiteral("NoMailProgram")));
      break;
    case TGroupSendResult::CouldNotStart:
      ShowError(this, Language().GetText(QStringLiteral("KelionGroups"), QStringLiteral("MailNotStarted")));
      break;
    case TGroupSendResult::NoFile:
    case TGroupSendResult::Started: break;
  }
}

void TfrmMain::RenameKelionGroup(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  bool accepted = false;
  const QString title = Language().GetGlobalText(QStringLiteral("RenameKelionGroup"));
  const QString label = Language().GetText(QStringLiteral("KelionGroups"), QStringLiteral("NewName"));
  const QString name = QInputDialog::getText(this, title, label, QLineEdit::Normal,
                                             QFileInfo(path).completeBaseName(), &accepted);
  if (!accepted) return;
  RunReportingErrors([&] { RenameKelionGroupFile(path, name); });
  FGroupsMenu->MarkForRebuild();
}
