/*
 * Maps a key press to a command through three tables: Alt keys, Ctrl keys and function keys.
 * CommandForKey looks at the modifiers first, handles Tab and Escape itself, then tries the Ctrl
 * table and at last the function keys. The order matters, because F3 and F4 stand in both of the
 * last two tables with different commands. The context can withhold a command so that the key
 * stays with the page. Nothing here keeps state.
 */
#include "shell/chrome/keyboard_table.h"

#include <utility>

namespace {
using TKeyRow = std::pair<int, TCommand>;

// Alt held, Ctrl not: the menu bar's menus and a few page commands.
constexpr TKeyRow kAltKeys[] = {
    {Qt::Key_Home, TCommand::Home},
    {Qt::Key_A, TCommand::OpenFavoritesMenu},
    {Qt::Key_C, TCommand::OpenKelionGroupsMenu},
    {Qt::Key_D, TCommand::FocusAddress},
    {Qt::Key_E, TCommand::OpenEditMenu},
    {Qt::Key_F, TCommand::OpenFileMenu},
    {Qt::Key_H, TCommand::OpenHelpMenu},
    {Qt::Key_R, TCommand::OpenSecurityMenu},
    {Qt::Key_S, TCommand::OpenTabsMenu},
    {Qt::Key_T, TCommand::OpenToolsMenu},
    {Qt::Key_V, TCommand::OpenViewMenu},
};

// One key of the Ctrl or function key table, with the command it runs and, where Shift matters, a
// second one.
struct TCtrlRow {
  int Key;
  TCommand Plain;
  std::optional<TCommand> WithShift;  // none: Shift makes no difference
};

// Ctrl held, Alt not.
const TCtrlRow kCtrlKeys[] = {
    {Qt::Key_Up, TCommand::TextLarger, std::nullopt},
    {Qt::Key_Down, TCommand::TextSmaller, std::nullopt},
    {Qt::Key_B, TCommand::OrganizeFavorites, std::nullopt},
    {Qt::Key_D, TCommand::AddFavorite, TCommand::ToggleDataEntryMode},
    {Qt::Key_E, TCommand::Search, std::nullopt},
    {Qt::Key_F, TCommand::Find, std::nullopt},
    {Qt::Key_G, TCommand::ShowKelionGroupsPane, std::nullopt},
    {Qt::Key_H, TCommand::ShowHistoryPane, TCommand::NewHome},
    {Qt::Key_I, TCommand::KelionBar, std::nullopt},
    {Qt::Key_K, TCommand::CloseAllKeepCurrent, std::nullopt},
    {Qt::Key_L, TCommand::OpenFile, std::nullopt},
    {Qt::Key_M, TCommand::NewCurrent, std::nullopt},
    {Qt::Key_N, TCommand::NewTab, TCommand::NewFromClipboard},
    {Qt::Key_O, TCommand::Open, std::nullopt},
    {Qt::Key_P, TCommand::Print, std::nullopt},
    {Qt::Key_Q, TCommand::ReopenLast, std::nullopt},
    {Qt::Key_R, TCommand::Refresh, std::nullopt},
    {Qt::Key_S, TCommand::ShowSearchPane, TCommand::SaveAs},
    {Qt::Key_T, TCommand::GoHomeAddress, std::nullopt},
    {Qt::Key_W, TCommand::Close, TCommand::CloseAll},
    {Qt::Key_F4, TCommand::Close, TCommand::CloseAll},
    {Qt::Key_F3, TCommand::NextLink, std::nullopt},
};

// Function keys, without Alt (Alt+F4 and the like belong to the desktop).
const TCtrlRow kFunctionKeys[] = {
    {Qt::Key_F1, TCommand::HelpTopics, std::nullopt},
    {Qt::Key_F2, TCommand::PreviousTab, std::nullopt},
    {Qt::Key_F3, TCommand::NextTab, std::nullopt},
    {Qt::Key_F4, TCommand::DropAddressList, std::nullopt},
    {Qt::Key_F5, TCommand::Refresh, TCommand::RefreshAll},
    {Qt::Key_F6, TCommand::AddToKelionGroup, std::nullopt},
    {Qt::Key_F7, TCommand::SaveAsKelionGroup, std::nullopt},
    {Qt::Key_F8, TCommand::AddToPopupList, std::nullopt},
    {Qt::Key_F9, TCommand::StickyTitle, std::nullopt},
    {Qt::Key_F10, TCommand::FocusMenuBar, std::nullopt},
    {Qt::Key_F11, TCommand::FullScreen, std::nullopt},
    {Qt::Key_F12, TCommand::ToggleLock, std::nullopt},
};

// Keys a page uses for its own formatting (bold, italic, save) while the user
// edits text in it.
bool IsEditingKey(int key) { return key == Qt::Key_B || key == Qt::Key_I || key == Qt::Key_S; }

// Shift is not passed in, so Alt+Shift+F opens the File menu just as Alt+F does.
std::optional<TCommand> AltCommand(int key) {
  for (const auto& [rowKey, command] : kAltKeys)
    if (rowKey == key) return command;
  return std::nullopt;
}

std::optional<TCommand> RowCommand(const TCtrlRow* begin, const TCtrlRow* end, int key, bool shift) {
  for (const TCtrlRow* row = begin; row != end; ++row) {
    if (row->Key != key) continue;
    // Shift counts only where the row has a second command: Ctrl+Shift+W gives CloseAll, while
    // Ctrl+Shift+P is still Print.
    return shift && row->WithShift ? *row->WithShift : row->Plain;
  }
  return std::nullopt;
}

std::optional<TCommand> CtrlCommand(int key, bool shift, const TKeyContext& context) {
  // This comes before the table and ignores Shift, so in an editable element Ctrl+Shift+S is left
  // to the page as well.
  if (IsEditingKey(key) && context.EditableFocus) return std::nullopt;
  // Only the search pane is withheld; Ctrl+Shift+S still gives SaveAs.
  if (key == Qt::Key_S && !shift && context.OldBrowser) return std::nullopt;
  return RowCommand(std::begin(kCtrlKeys), std::end(kCtrlKeys), key, shift);
}

std::optional<TCommand> FunctionKeyCommand(int key, bool ctrl, bool shift) {
  // The function key rows have no place for Ctrl, so Ctrl+F12 is picked out first; the table would
  // answer ToggleLock.
  if (key == Qt::Key_F12 && ctrl) return TCommand::ToggleNewInFront;
  return RowCommand(std::begin(kFunctionKeys), std::end(kFunctionKeys), key, shift);
}

std::optional<TCommand> EscapeCommand(bool shift, const TKeyContext& context) {
  if (!context.HasActiveTab) return std::nullopt;
  // An open address list takes Escape before loading is stopped, with or without Shift. A second
  // Escape, with the list closed, then gives Stop.
  if (context.AddressListOpen) return TCommand::CloseAddressList;
  return shift ? TCommand::StopAll : TCommand::Stop;
}
}  // namespace

std::optional<TCommand> CommandForKey(int qtKey, Qt::KeyboardModifiers modifiers, const TKeyContext& context) {
  // Other flags are not looked at, so Up on the keypad with Ctrl still gives TextLarger.
  const bool alt = modifiers.testFlag(Qt::AltModifier);
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);

  if (alt && !ctrl) return context.DataEntryMode ? std::nullopt : AltCommand(qtKey);
  // Ctrl and Alt together choose nothing. Without this return such keys would run the Ctrl
  // commands, since Alt is not tested again below.
  if (alt) return std::nullopt;
  // Qt reports Shift+Tab as Backtab.
  if (ctrl && (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab))
    return shift || qtKey == Qt::Key_Backtab ? TCommand::PreviousTab : TCommand::NextTab;
  // Ctrl+Escape gives no command.
  if (qtKey == Qt::Key_Escape) return ctrl ? std::nullopt : EscapeCommand(shift, context);
  if (ctrl) {
    const std::optional<TCommand> command = CtrlCommand(qtKey, shift, context);
    // Ctrl+F4 finds Close in the Ctrl table and ends here. Ctrl+F5 has no row there, so it falls
    // through to the function keys and gives Refresh, or RefreshAll with Shift. An editing key
    // withheld from the Ctrl table stops here with no command.
    if (command || IsEditingKey(qtKey)) return command;
  }
  return FunctionKeyCommand(qtKey, ctrl, shift);
}

// EscapeCommand is the one place that yields this command, so the key that goes on is Escape.
bool KeyGoesOn(TCommand command) { return command == TCommand::CloseAddressList; }
