/*
 * Checks how a key press becomes a browser command. Each row of the table gives a key, its
 * modifiers and the state of the window, and the parameterised test passes them to CommandForKey
 * and compares the answer. An empty optional means that the browser takes no command from the key,
 * so the page or the desktop can have it. Two plain tests cover whether a handled key travels on,
 * and the separate mapping for the dedicated browser keys.
 */
#include <gtest/gtest.h>

#include "shell/chrome/application_keys.h"
#include "shell/chrome/keyboard_table.h"

namespace {
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

// The contexts differ from this one in one flag each, so a changed answer can be traced to that
// flag. Members not named in the initialiser keep their defaults.
const TKeyContext kPage{.HasActiveTab = true};
// Alt+F and Alt+Home are left to the page in this state, but F11 and Ctrl+Shift+D still work; the
// latter is also the way out of the mode.
const TKeyContext kDataEntry{.DataEntryMode = true, .HasActiveTab = true};
const TKeyContext kEditing{.EditableFocus = true, .HasActiveTab = true};
// Takes Ctrl+S away from the search pane but leaves Ctrl+Shift+S as Save As.
const TKeyContext kOldBrowser{.HasActiveTab = true, .OldBrowser = true};
// Escape closes the list first, with or without Shift, instead of stopping a page.
const TKeyContext kListOpen{.HasActiveTab = true, .AddressListOpen = true};
// Without a tab Escape has nothing to stop and gives no command, while F1 still opens the help.
const TKeyContext kNoTab{};

struct TKeyCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits;
  // googletest rejects a repeated name.
  const char* Name;
  int Key;
  Qt::KeyboardModifiers Modifiers;
  TKeyContext Context;
  // Empty where the key must not be taken as a command.
  std::optional<TCommand> Expected;
};

// Neighbouring rows differ in one modifier or one context, which pins down the precedence.
// Alt+Shift+F still opens the File menu, but Ctrl+Alt+F does not, so an added Ctrl rules the Alt
// menus out. Ctrl+Shift+Tab is listed with Key_Backtab because Qt reports Tab with Shift as that
// key. The keypad modifier is ignored: F5 refreshes with it as without it.
const TKeyCase kKeyCases[] = {
    {"AltFOpensFileMenu", Qt::Key_F, kAlt, kPage, TCommand::OpenFileMenu},
    {"AltShiftFStillOpensFileMenu", Qt::Key_F, kAlt | kShift, kPage, TCommand::OpenFileMenu},
    {"AltFInDataEntryModeGoesToPage", Qt::Key_F, kAlt, kDataEntry, std::nullopt},
    {"AltHomeInDataEntryModeGoesToPage", Qt::Key_Home, kAlt, kDataEntry, std::nullopt},
    {"AltHomeGoesHome", Qt::Key_Home, kAlt, kPage, TCommand::Home},
    {"AltDFocusesAddress", Qt::Key_D, kAlt, kPage, TCommand::FocusAddress},
    {"AltSOpensTabsMenu", Qt::Key_S, kAlt, kPage, TCommand::OpenTabsMenu},
    {"CtrlAltFIsNotAMenu", Qt::Key_F, kCtrlAlt, kPage, std::nullopt},
    {"AltF4BelongsToTheDesktop", Qt::Key_F4, kAlt, kPage, std::nullopt},
    {"AltUnlistedLetter", Qt::Key_Q, kAlt, kPage, std::nullopt},

    {"CtrlBOrganizesFavorites", Qt::Key_B, kCtrl, kPage, TCommand::OrganizeFavorites},
    {"CtrlBInEditableFieldGoesToPage", Qt::Key_B, kCtrl, kEditing, std::nullopt},
    {"CtrlIInEditableFieldGoesToPage", Qt::Key_I, kCtrl, kEditing, std::nullopt},
    {"CtrlSInEditableFieldGoesToPage", Qt::Key_S, kCtrl, kEditing, std::nullopt},
    {"CtrlNInEditableFieldStillNewTab", Qt::Key_N, kCtrl, kEditing, TCommand::NewTab},
    {"CtrlSShowsSearchPane", Qt::Key_S, kCtrl, kPage, TCommand::ShowSearchPane},
    {"CtrlSWithOldBrowserDoesNothing", Qt::Key_S, kCtrl, kOldBrowser, std::nullopt},
    {"CtrlShiftSSavesAs", Qt::Key_S, kCtrlShift, kOldBrowser, TCommand::SaveAs},
    {"CtrlDAddsFavorite", Qt::Key_D, kCtrl, kPage, TCommand::AddFavorite},
    {"CtrlShiftDTogglesDataEntryMode", Qt::Key_D, kCtrlShift, kDataEntry, TCommand::ToggleDataEntryMode},
    {"CtrlShiftHNewHome", Qt::Key_H, kCtrlShift, kPage, TCommand::NewHome},
    {"CtrlHHistoryPane", Qt::Key_H, kCtrl, kPage, TCommand::ShowHistoryPane},
    {"CtrlShiftNFromClipboard", Qt::Key_N, kCtrlShift, kPage, TCommand::NewFromClipboard},
    {"CtrlShiftEIsStillSearch", Qt::Key_E, kCtrlShift, kPage, TCommand::Search},
    {"CtrlUpLargerText", Qt::Key_Up, kCtrl, kPage, TCommand::TextLarger},
    {"CtrlWCloses", Qt::Key_W, kCtrl, kPage, TCommand::Close},
    {"CtrlShiftWClosesAll", Qt::Key_W, kCtrlShift, kPage, TCommand::CloseAll},
    {"CtrlF4Closes", Qt::Key_F4, kCtrl, kPage, TCommand::Close},
    {"CtrlShiftF4ClosesAll", Qt::Key_F4, kCtrlShift, kPage, TCommand::CloseAll},
    {"CtrlF3NextLink", Qt::Key_F3, kCtrl, kPage, TCommand::NextLink},
    {"CtrlUnlistedLetter", Qt::Key_J, kCtrl, kPage, std::nullopt},

    {"CtrlTabNextTab", Qt::Key_Tab, kCtrl, kPage, TCommand::NextTab},
    {"CtrlShiftTabPreviousTab", Qt::Key_Backtab, kCtrlShift, kPage, TCommand::PreviousTab},
    {"TabAloneIsForTheFocus", Qt::Key_Tab, kNone, kPage, std::nullopt},

    {"EscStops", Qt::Key_Escape, kNone, kPage, TCommand::Stop},
    {"ShiftEscStopsAll", Qt::Key_Escape, kShift, kPage, TCommand::StopAll},
    {"EscClosesOpenAddressList", Qt::Key_Escape, kShift, kListOpen, TCommand::CloseAddressList},
    {"EscWithoutTab", Qt::Key_Escape, kNone, kNoTab, std::nullopt},

    {"F1Help", Qt::Key_F1, kNone, kNoTab, TCommand::HelpTopics},
    {"F2PreviousTab", Qt::Key_F2, kNone, kPage, TCommand::PreviousTab},
    {"F3NextTab", Qt::Key_F3, kNone, kPage, TCommand::NextTab},
    {"F4DropsAddressList", Qt::Key_F4, kNone, kPage, TCommand::DropAddressList},
    {"F5Refreshes", Qt::Key_F5, kNone, kPage, TCommand::Refresh},
    {"ShiftF5RefreshesAll", Qt::Key_F5, kShift, kPage, TCommand::RefreshAll},
    {"CtrlF5Refreshes", Qt::Key_F5, kCtrl, kPage, TCommand::Refresh},
    {"F10MenuBar", Qt::Key_F10, kNone, kPage, TCommand::FocusMenuBar},
    {"F11FullScreen", Qt::Key_F11, kNone, kPage, TCommand::FullScreen},
    {"F11InDataEntryMode", Qt::Key_F11, kNone, kDataEntry, TCommand::FullScreen},
    {"F12LocksTab", Qt::Key_F12, kNone, kPage, TCommand::ToggleLock},
    {"CtrlF12NewInFront", Qt::Key_F12, kCtrl, kPage, TCommand::ToggleNewInFront},
    {"PlainLetterGoesToPage", Qt::Key_A, kNone, kPage, std::nullopt},
    {"KeypadDoesNotMatter", Qt::Key_F5, Qt::KeypadModifier, kPage, TCommand::Refresh},
};

// Carries no state of its own; it only hands one table row to each run of the test.
class KeyboardTable : public ::testing::TestWithParam<TKeyCase> {};
}  // namespace

TEST_P(KeyboardTable, ChoosesTheCommand) {
  const TKeyCase& row = GetParam();
  EXPECT_EQ(CommandForKey(row.Key, row.Modifiers, row.Context), row.Expected);
}

// Each row runs as a test of its own, for example Keys/KeyboardTable.ChoosesTheCommand/EscStops,
// so a failure names its row and one row can be run alone by a filter.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTable, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(KeyboardTable, OnlyClosingTheAddressListLetsTheKeyGoOn) {
  // Closing the list is a side effect of the key, which then goes on to its receiver; a command
  // such as Stop uses the key up.
  EXPECT_TRUE(KeyGoesOn(TCommand::CloseAddressList));
  EXPECT_FALSE(KeyGoesOn(TCommand::Stop));
}

TEST(ApplicationKeys, MapTheBrowserKeys) {
  // The dedicated keys toggle the search and favorites panes, whereas Ctrl+S in the table above
  // shows the search pane. An ordinary letter gives nothing here.
  const std::pair<int, std::optional<TCommand>> cases[] = {
      {Qt::Key_Back, TCommand::Back},         {Qt::Key_Forward, TCommand::Forward},
      {Qt::Key_Refresh, TCommand::Refresh},   {Qt::Key_HomePage, TCommand::Home},
      {Qt::Key_Search, TCommand::ToggleSearchPane}, {Qt::Key_Favorites, TCommand::ToggleFavoritesPane},
      {Qt::Key_New, TCommand::NewTab},        {Qt::Key_Close, TCommand::Close},
      {Qt::Key_Save, TCommand::SaveAs},       {Qt::Key_Print, std::nullopt},  // the Print Screen key
      {Qt::Key_A, std::nullopt},
  };
  // Qt's codes for such keys are large numbers that are easier to look up in hexadecimal.
  for (const auto& [key, expected] : cases) EXPECT_EQ(CommandForApplicationKey(key), expected) << std::hex << key;
}
