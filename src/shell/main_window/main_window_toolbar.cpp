// The main toolbar's buttons from toolbar.dat and their customization; the
// bands at the top of the window, their stored layout, locking and their
// context menu.
#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "platform/registry.h"
#include "settings/band_layout.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "settings/toolbar_layout.h"
#include "shell/chrome/cool_bar.h"
#include "shell/chrome/main_text.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/toolbar_catalogue.h"
#include "shell/chrome/toolbar_chevron.h"
#include "shell/main_window/main_window.h"
#include "ui/customize_toolbar/frm_customize_toolbar.h"
#include "ui/favorites/links_bar.h"

// Language section: MAIN

namespace {
constexpr int kSmallImages = 16;
constexpr int kLargeImages = 24;

QString WithoutAccelerators(QString text) { return text.remove(u'&'); }

QList<TCustomizeButton> CustomizeButtons() {
  QList<TCustomizeButton> buttons;
  for (int id = 0; id < kToolbarButtonCount; ++id)
    buttons.append({id, ShortHint(MainText(ToolbarButtonDef(id)->Hint)), ToolbarIcon(id)});
  return buttons;
}
}  // namespace

void TfrmMain::BuildBands() {
  FMenuBar->setWindowTitle(MainText("__MenuBarCaption"));
  tbMain->setWindowTitle(MainText("__ToolbarCaption"));
  tbAddressBar->setWindowTitle(WithoutAccelerators(MainText("__AddressBarCaption")));
  cbCoolbar->SetBand(QString::fromLatin1(kBandMenu), FMenuBar);
  cbCoolbar->SetBand(QString::fromLatin1(kBandTool), tbMain);
  cbCoolbar->SetBand(QString::fromLatin1(kBandAddress), tbAddressBar);
  tbLinks->setWindowTitle(WithoutAccelerators(MainText("__LinksBarCaption")));
  cbCoolbar->SetBand(QString::fromLatin1(kBandLinks), tbLinks);
  cbCoolbar->SetContextMenuFiller([this](QMenu* menu) { pmCustomizePopup(menu); });
  UseToolbarChevronMenu(tbMain, FCommands->Action(TCommand::CustomizeToolbar));
  BuildToolbar();
  LoadBands();
}

void TfrmMain::BuildToolbar() {
  ApplyToolbarImages();
  FillMainToolbar(tbMain, ReadToolbarFile(PrepareToolbarFile()), *FCommands);
  AttachToolbarMenus();
}

void TfrmMain::DefaultToolbar() {
  ApplyToolbarImages();
  FillMainToolbar(tbMain, ::DefaultToolbar(), *FCommands);
  AttachToolbarMenus();
}

void TfrmMain::SaveToolbar() {
  WriteToolbarFile(DataFolder() + ListFiles::kToolbar, MainToolbarLayout(tbMain));
}

void TfrmMain::ApplyToolbarImages() {
  const int size = Options().GetBool(TBoolOption::ToolbarSmallButtons) ? kSmallImages : kLargeImages;
  tbMain->setIconSize(QSize(size, size));
}

void TfrmMain::SaveBands() { ::SaveBands(Registry().CurrentUser(), cbCoolbar->Layout()); }

void TfrmMain::LoadBands() {
  const bool locked = Options().GetBool(TBoolOption::LockToolbars);
  FCommands->SetChecked(TCommand::LockToolbars, locked);
  cbCoolbar->SetLocked(locked);
  cbCoolbar->ApplyLayout(::LoadBands(Registry().CurrentUser(), cbCoolbar->Layout()));
  ApplyBandVisibility();
}

void TfrmMain::pmCustomizeToolbarDialogClick() {
  TfrmCustomizeToolbar dialog(this, MainToolbarLayout(tbMain), CustomizeButtons(),
                              Options().GetBool(TBoolOption::ToolbarSmallButtons));
  dialog.exec();
  if (dialog.Result() == TfrmCustomizeToolbar::TResult::Cancel) return;
  Options().SetBool(TBoolOption::ToolbarSmallButtons, dialog.SmallIcons());
  if (dialog.Result() == TfrmCustomizeToolbar::TResult::Reset) {
    DefaultToolbar();
    return;
  }
  WriteToolbarFile(DataFolder() + ListFiles::kToolbar, dialog.ChosenLayout());
  BuildToolbar();
}

void TfrmMain::axLockToolbarsExecute() {
  const bool locked = FCommands->Action(TCommand::LockToolbars)->isChecked();
  cbCoolbar->SetLocked(locked);
  Options().SetBool(TBoolOption::LockToolbars, locked);
}

// The bands' switches are the View menu's commands under the menu's own
// captions, so both always show the same marks.
void TfrmMain::pmCustomizePopup(QMenu* menu) {
  const bool full = FFullScreen.Applied;
  const auto item = [this, menu](const char* caption, TCommand command) {
    QAction* target = FCommands->Action(command);
    QAction* action = menu->addAction(MainText(caption));
    action->setCheckable(target->isCheckable());
    action->setChecked(target->isChecked());
    action->setEnabled(target->isEnabled());
    connect(action, &QAction::triggered, target, &QAction::trigger);
    return action;
  };
  item("__CustomizeViewToolbar", TCommand::ViewToolbar)->setVisible(!full);
  item("__CustomizeViewAddressBar", TCommand::ViewAddressBar);
  item("__CustomizeViewMenubar", TCommand::ViewMenuBar)->setVisible(full);
  item("__CustomizeViewLinksBar", TCommand::ViewLinksBar);
  menu->addSeparator();
  item("__CustomizeToolbar", TCommand::CustomizeToolbar);
  item("__CustomizeLinks", TCommand::OrganizeFavorites);
  item("__CustomizeLockToolbars", TCommand::LockToolbars);
  item("__CustomizeClearAddresses", TCommand::ClearAddressHistory);
}
