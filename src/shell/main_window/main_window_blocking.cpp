// The main window's popup and address blocking: the popup guard, the
// blocker's list and switch, the list dialog and the totals at exit.
#include <QAction>
#include <QApplication>
#include <QPointer>

#include "browsing/blocking/blocker/blocker.h"
#include "browsing/tab/browser_tab.h"
#include "core/error_boundary.h"
#include "settings/data_files.h"
#include "settings/options.h"
#include "shell/chrome/commands.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/popup_guard.h"
#include "ui/block_list/block_list_dialog.h"

void TfrmMain::BuildBlocking() {
  FPopups = new TPopupGuard(*this);
  RunReportingErrors([this] { FPopups->LoadList(); });
  qApp->installEventFilter(FPopups);
  RunReportingErrors([] { Blocker().SetList(LoadBlockList()); });
  RegisterBlocker();

  connect(FCommands->Action(TCommand::UrlBlocking), &QAction::triggered, this,
          [this] { RunReportingErrors([this] { ShowBlockList(TBlockListMode::AddressBlocking); }); });
  connect(FCommands->Action(TCommand::PopupList), &QAction::triggered, this,
          [this] { RunReportingErrors([this] { ShowBlockList(TBlockListMode::PopupList); }); });
  connect(FCommands->Action(TCommand::AddToPopupList), &QAction::triggered, this,
          [this] { AddTabToPopupList(GetActivePage()); });
  // Ctrl+W and Ctrl+F4 close a tab with Ctrl held; it may still be held
  // when the next page asks for a window.
  connect(FCommands->Action(TCommand::Close), &QAction::triggered, this, [this] {
    if (KeyboardModifiers().testFlag(Qt::ControlModifier)) FPopups->TabClosedWithCtrl();
  });
}

void TfrmMain::RegisterBlocker() { Blocker().SetEnabled(Options().GetBool(TBoolOption::UseUrlBlocking)); }

void TfrmMain::AddTabToPopupList(TBrowserTab* tab) {
  if (!tab) return;
  RunReportingErrors([this, tab] {
    tab->AddToPopupList();
    FPopups->LoadList();
  });
}

// The dialog works on a copy; OK stores what it shows. Address blocking is
// registered again however the dialog ends.
void TfrmMain::ShowBlockList(TBlockListMode mode) {
  const bool addresses = mode == TBlockListMode::AddressBlocking;
  TBlockListState state;
  if (addresses) {
    state.Use = Options().GetBool(TBoolOption::UseUrlBlocking);
    state.Entries = Blocker().List();
    state.BlockedTotal = Options().GetInt(TIntOption::BlockCount) + Blocker().BlockedCount();
  } else {
    state.BlockedTotal = FPopups->TakeCountIntoTotal();
    state.Use = Options().GetBool(TBoolOption::UsePopupKelion);
    state.BlockUnrequested = Options().GetBool(TBoolOption::BlockUnrequested);
    state.BlockPlaySound = Options().GetBool(TBoolOption::BlockPlaySound);
    state.Entries = FPopups->List();
  }
  QPointer<TfrmBlockList> dialog = new TfrmBlockList(this, mode, state);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  const TBlockListState result = dialog ? dialog->State() : TBlockListState();
  const bool changed = dialog && dialog->ListChanged();
  delete dialog;
  if (accepted && addresses) {
    Options().SetBool(TBoolOption::UseUrlBlocking, result.Use);
    if (changed) {
      Options().SaveList(ListFiles::kBlock, result.Entries);
      Blocker().SetList(result.Entries);
    }
  } else if (accepted) {
    if (changed) Options().SavePopupList(result.Entries);
    Options().SetBool(TBoolOption::UsePopupKelion, result.Use);
    FPopups->SetCheckEnabled(result.Use);
    Options().SetBool(TBoolOption::BlockUnrequested, result.BlockUnrequested);
    Options().SetBool(TBoolOption::BlockPlaySound, result.BlockPlaySound);
    FPopups->LoadList();
  }
  if (addresses) RegisterBlocker();
}

void TfrmMain::StoreBlockingTotals() {
  qApp->removeEventFilter(FPopups);
  FPopups->StoreAtExit();
  RunReportingErrors([] {
    Options().SetInt(TIntOption::BlockCount, Options().GetInt(TIntOption::BlockCount) + Blocker().TakeBlockedCount());
  });
  Blocker().SetEnabled(false);
}
