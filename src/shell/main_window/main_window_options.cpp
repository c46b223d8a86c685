// The window side of the options dialog: the options as the window uses
// them, and the options the dialog changed applied at once to the window and
// its tabs. The dialog has stored what it stores before ApplyOptions runs;
// the window sets its own copies (written back at close) and the live
// effects. What reads its stored option each time it is used needs nothing
// here: the gestures, the version check, the confirmations, and whether
// favorites, history, links and searches open in a new tab.
#include <algorithm>

#include "browsing/tab/browser_tab.h"
#include "settings/options.h"
#include "shell/chrome/tray_icon.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/popup_guard.h"
#include "shell/main_window/tab_strip_binding.h"
#include "shell/open_tabs/save_scheduler.h"
#include "shell/tab_strip/tab_colors.h"
#include "shell/tab_strip/vk_page_control.h"
#include "sidebar/frm_slider.h"
#include "ui/options/frm_options.h"

namespace {
const QString kSaveTabsMode = QStringLiteral("Last");

bool AnyDiffers(const TOptionValues& before, const TOptionValues& chosen, std::initializer_list<TBoolOption> options) {
  return std::any_of(options.begin(), options.end(), [&](TBoolOption option) { return chosen.Differs(before, option); });
}
}  // namespace

TOptionValues TfrmMain::CurrentOptions() const {
  TOptionValues values = TOptionValues::Read(Options());
  const TTabManagerSettings& tabs = FTabs->Settings();
  values.SetBool(TBoolOption::OpenNewInForeground, tabs.NewInFront);
  values.SetBool(TBoolOption::OpenNewAtEnd, tabs.NewAtEnd);
  values.SetBool(TBoolOption::KGCloseFirst, tabs.CloseOthersFirst);
  values.SetInt(TIntOption::NewAction, tabs.NewAction);
  values.SetInt(TIntOption::LimitTitleLength, tabs.TitleLimit);
  values.SetBool(TBoolOption::ShowFavIcons, tabs.ShowFavIcons);
  values.SetBool(TBoolOption::BoldActiveTab, pcPage->BoldActiveTab());
  values.SetBool(TBoolOption::DataEntryMode, FDataEntryMode);
  values.SetBool(TBoolOption::PopupKelionNotify, FPopups->NoticeOn());
  const TTabStripBinding::TCloseByMouse close = FStripBinding->CloseByMouse();
  values.SetBool(TBoolOption::CloseTabOnMiddleClick, close.Middle);
  values.SetBool(TBoolOption::CloseTabOnDoubleClick, close.Double);
  values.SetBool(TBoolOption::CloseTabOnCtrlRightClick, close.CtrlRight);
  const TAddressBar::TNewTabChoices newTab = FAddressBar->NewTabChoices();
  values.SetBool(TBoolOption::AddressNewWin, newTab.Address);
  values.SetBool(TBoolOption::AliasesNewWin, newTab.Alias);
  values.SetBool(TBoolOption::QuickSearchNewWin, newTab.QuickSearch);
  values.AutoCompleteStyle = FAddressBar->CompletionStyle();
  values.SetStr(TStrOption::StartupMode, FStartupMode);
  return values;
}

void TfrmMain::ApplyOptions(const TOptionValues& before, const TOptionValues& chosen) {
  ApplyTabStripOptions(before, chosen);
  ApplyTabOptions(before, chosen);
  ApplyAddressBarOptions(before, chosen);
  ApplyWindowOptions(before, chosen);
  // The dialog stored these; what the window writes back at close is
  // measured against that from now on, so a later change by a command is
  // written and the dialog's choice is not taken for the window's own.
  FOptionMirror->Read({TBoolOption::BoldActiveTab, TBoolOption::DataEntryMode});
  FOptionMirror->Read({TIntOption::LimitTitleLength});
  AfterOptionsDialog();
}

// OK applies the choice, which ends with the same follow-up as Cancel.
void TfrmMain::pmOptionsSettingsClick() {
  if (!ShowOptionsDialog(this, *this)) AfterOptionsDialog();
}

void TfrmMain::AfterOptionsDialog() {
  FAddressBar->LoadAddressCompletion();
  FPopups->LoadList();
  FTabs->UpdateCaption();
  FSlider->SetAutoOpen(Options().GetBool(TBoolOption::AutoOpenKelionBar));
}

// The window's strip and the side bar's page strip look alike.
void TfrmMain::ApplyTabStripOptions(const TOptionValues& before, const TOptionValues& chosen) {
  TVKPageControl* const strips[] = {pcPage, FSlider->Pages()};
  if (chosen.Differs(before, TBoolOption::TabsDown))
    pcPage->SetTabPosition(chosen.Bool(TBoolOption::TabsDown) ? TTabPosition::Bottom : TTabPosition::Top);
  if (chosen.Differs(before, TBoolOption::MultipleLines)) pcPage->SetMultipleLines(chosen.Bool(TBoolOption::MultipleLines));
  if (chosen.Differs(before, TStrOption::TabColorScheme) || chosen.Differs(before, TIntOption::InactiveTabColor) ||
      chosen.Differs(before, TIntOption::InactiveFontColor)) {
    const TTabColors colors =
        StoredInactiveTabColors(chosen.Str(TStrOption::TabColorScheme), chosen.Int(TIntOption::InactiveTabColor),
                                chosen.Int(TIntOption::InactiveFontColor));
    for (TVKPageControl* strip : strips) {
      strip->SetInactiveTabColor(colors.Tab);
      strip->SetInactiveFontColor(colors.Font);
    }
  }
  if (chosen.Differs(before, TBoolOption::BoldActiveTab)) {
    for (TVKPageControl* strip : strips) {
      strip->SetBoldActiveTab(chosen.Bool(TBoolOption::BoldActiveTab));
      strip->RefreshActiveFiller();
    }
  }
  if (chosen.Differs(before, TBoolOption::ShowFavIcons)) {
    pcPage->SetShowUnseenMark(chosen.Bool(TBoolOption::ShowFavIcons));
    FTabs->SetShowFavIcons(chosen.Bool(TBoolOption::ShowFavIcons));
  }
  if (AnyDiffers(before, chosen, {TBoolOption::CloseTabOnMiddleClick, TBoolOption::CloseTabOnDoubleClick,
                                  TBoolOption::CloseTabOnCtrlRightClick})) {
    TTabStripBinding::TCloseByMouse close;
    close.Middle = chosen.Bool(TBoolOption::CloseTabOnMiddleClick);
    close.Double = chosen.Bool(TBoolOption::CloseTabOnDoubleClick);
    close.CtrlRight = chosen.Bool(TBoolOption::CloseTabOnCtrlRightClick);
    FStripBinding->SetCloseByMouse(close);
  }
}

void TfrmMain::ApplyTabOptions(const TOptionValues& before, const TOptionValues& chosen) {
  TTabManagerSettings& settings = FTabs->Settings();
  settings.NewInFront = chosen.Bool(TBoolOption::OpenNewInForeground);
  settings.NewAtEnd = chosen.Bool(TBoolOption::OpenNewAtEnd);
  settings.CloseOthersFirst = chosen.Bool(TBoolOption::KGCloseFirst);
  settings.NewAction = std::clamp(chosen.Int(TIntOption::NewAction), 0, 2);
  if (chosen.Differs(before, TBoolOption::LoadBHOs))
    settings.HelperClassIds = chosen.Bool(TBoolOption::LoadBHOs) ? Options().ListBrowserHelperObjects() : QStringList();
  if (chosen.Differs(before, TIntOption::LimitTitleLength)) FTabs->SetTitleLimit(chosen.Int(TIntOption::LimitTitleLength));

  const bool suppress = chosen.Bool(TBoolOption::SuppressScriptErrors);
  const bool flatBorder = chosen.Bool(TBoolOption::UseFlatBrowserBorder);
  const bool suppressChanged = chosen.Differs(before, TBoolOption::SuppressScriptErrors);
  const bool borderChanged = chosen.Differs(before, TBoolOption::UseFlatBrowserBorder);
  for (TBrowserTab* tab : FTabs->Pages()) {
    if (suppressChanged && tab->Browser()) tab->Browser()->Control()->SetSuppressScriptErrors(suppress);
    if (borderChanged) tab->SetFlatBorder(flatBorder);
  }
  if (suppressChanged && suppress) DisableScriptDebugger();
}

void TfrmMain::ApplyAddressBarOptions(const TOptionValues& before, const TOptionValues& chosen) {
  if (chosen.Differs(before, TBoolOption::ShowGo)) FAddressBar->SetShowGo(chosen.Bool(TBoolOption::ShowGo));
  if (chosen.Differs(before, TBoolOption::ShowAddrTools))
    FAddressBar->SetShowAddrTools(chosen.Bool(TBoolOption::ShowAddrTools));
  FAddressBar->SetNewTabChoices({chosen.Bool(TBoolOption::AddressNewWin), chosen.Bool(TBoolOption::AliasesNewWin),
                                 chosen.Bool(TBoolOption::QuickSearchNewWin)});
  if (chosen.AutoCompleteStyle == before.AutoCompleteStyle) return;
  // The bar may not offer the style chosen; what it took is stored.
  FAddressBar->ApplyCompletionStyle(chosen.AutoCompleteStyle);
  if (Options().GetAutoCompleteStyle() != FAddressBar->CompletionStyle())
    Options().SetAutoCompleteStyle(FAddressBar->CompletionStyle());
}

void TfrmMain::ApplyWindowOptions(const TOptionValues& before, const TOptionValues& chosen) {
  FDataEntryMode = chosen.Bool(TBoolOption::DataEntryMode);
  FPopups->SetNoticeOn(chosen.Bool(TBoolOption::PopupKelionNotify));
  if (chosen.Differs(before, TBoolOption::MinToTray)) SetMinimizeToTray(chosen.Bool(TBoolOption::MinToTray));
  if (AnyDiffers(before, chosen,
                 {TBoolOption::BreakFavorites, TBoolOption::UseCustomIcons, TBoolOption::ShowOpenAllFavorites}))
    ApplyFavoritesStyle();
  // The folder trees of the side bar and of the favorites window read the
  // stored value each time a folder opens: stored now, it holds in both.
  if (chosen.Differs(before, TBoolOption::KBAutoExpand))
    Options().SetBool(TBoolOption::KBAutoExpand, chosen.Bool(TBoolOption::KBAutoExpand));
  if (chosen.Differs(before, TStrOption::StartupMode)) ApplyStartupMode(chosen.Str(TStrOption::StartupMode));
}

// The open tabs are saved in the mode "Last" only, by the timer and at close.
// Switching to it saves the tabs as they are a moment later, not only after
// their next change.
void TfrmMain::ApplyStartupMode(const QString& mode) {
  const bool wasSaving = FStartupMode == kSaveTabsMode;
  FStartupMode = mode;
  FSaveTimer->SetStartupMode(mode);
  if (!wasSaving && mode == kSaveTabsMode) FSaveTimer->TabsChanged();
}

// Without the tray a window hidden there must come back first.
void TfrmMain::SetMinimizeToTray(bool on) {
  if (on) {
    if (!FTray) BuildTray();
    return;
  }
  if (!FTray) return;
  if (FTrayHidden) ToggleTray();
  delete std::exchange(FTray, nullptr);
}
