#include "shell/chrome/commands.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <algorithm>

#include "settings/language.h"
#include "shell/chrome/command_icons.h"
#include "shell/chrome/main_text.h"

// Language section: MAIN

namespace {
enum class TKind { Plain, Check, AutoRefresh, TextSize };

// Ready: the feature exists. Pending: its feature comes later; the command is
// unavailable until the main window says otherwise.
constexpr bool Ready = true;
constexpr bool Pending = false;

struct TCommandRow {
  TCommand Command;
  const char* Caption;   // "__Key" of section MAIN
  const char* Hint;      // "__Key" of section MAIN, "short|long"; null: none
  const char* Shortcut;  // shown in menus, portable key-sequence text; null: none
  TKind Kind;
  bool Available;
};

// In the order of TCommand.
constexpr TCommandRow kCommands[] = {
    {TCommand::NewTab, "__MenuFileNewTab", "__MenuFileNewHint", "Ctrl+N", TKind::Plain, Ready},
    {TCommand::NewCurrent, "__MenuFileNewCurrent", "__MenuFileNewCurrentHint", "Ctrl+M", TKind::Plain, Ready},
    {TCommand::NewHome, "__MenuFileNewHome", "__MenuFileNewHomeHint", "Shift+Ctrl+H", TKind::Plain, Ready},
    {TCommand::NewSearch, "__MenuFileNewSearch", "__MenuFileNewSearchHint", nullptr, TKind::Plain, Ready},
    {TCommand::NewBlank, "__MenuFileNewBlank", "__MenuFileNewBlankHint", nullptr, TKind::Plain, Ready},
    {TCommand::NewFromClipboard, "__MenuFileNewClipboard", "__MenuFileNewClipboardHint", "Shift+Ctrl+N", TKind::Plain,
     Ready},
    {TCommand::NewInstance, "__MenuFileNewInstance", "__MenuFileNewInstanceHint", nullptr, TKind::Plain, Ready},
    {TCommand::Open, "__MenuFileOpen", "__MenuFileOpenHint", "Ctrl+O", TKind::Plain, Ready},
    {TCommand::OpenFile, "__MenuFileOpenFile", "__MenuFileOpenFileHint", "Ctrl+L", TKind::Plain, Ready},
    {TCommand::ReopenLast, "__MenuFileReopenLast", "__MenuFileReopenLastHint", "Ctrl+Q", TKind::Plain, Ready},
    {TCommand::Close, "__MenuFileClose", "__MenuFileCloseHint", "Ctrl+W", TKind::Plain, Ready},
    {TCommand::CloseAll, "__MenuFileCloseAll", "__MenuFileCloseAllHint", "Shift+Ctrl+W", TKind::Plain, Ready},
    {TCommand::CloseAllKeepCurrent, "__MenuFileCloseAllKeep", "__MenuFileCloseAllKeepHint", "Ctrl+K", TKind::Plain,
     Ready},
    {TCommand::CloseAllShowList, "__MenuFileCloseAllList", "__MenuFileCloseAllListHint", nullptr, TKind::Plain, Ready},
    {TCommand::SaveAs, "__MenuFileSaveAs", "__MenuFileSaveAsHint", "Shift+Ctrl+S", TKind::Plain, Ready},
    {TCommand::PageSetup, "__MenuFilePageSetup", "__MenuFilePageSetupHint", nullptr, TKind::Plain, Ready},
    {TCommand::Print, "__MenuFilePrint", "__MenuFilePrintHint", "Ctrl+P", TKind::Plain, Ready},
    {TCommand::PrintPreview, "__MenuFilePrintPreview", "__MenuFilePrintPreviewHint", nullptr, TKind::Plain, Ready},
    {TCommand::SendLink, "__MenuFileSendLink", "__MenuFileSendLinkHint", nullptr, TKind::Plain, Ready},
    {TCommand::SendPage, "__MenuFileSendPage", "__MenuFileSendPageHint", nullptr, TKind::Plain, Ready},
    {TCommand::DesktopShortcut, "__MenuFileDesktopShortcut", "__MenuFileDesktopShortcutHint", nullptr, TKind::Plain,
     Pending},
    {TCommand::SendKelionGroup, "__MenuFileSendKelionGroup", "__MenuFileSendKelionGroupHint", nullptr, TKind::Plain,
     Pending},
    {TCommand::ExploreDataFolder, "__MenuFileExploreData", "__MenuFileExploreDataHint", nullptr, TKind::Plain, Ready},
    {TCommand::Properties, "__MenuFileProperties", "__MenuFilePropertiesHint", nullptr, TKind::Plain, Ready},
    {TCommand::WorkOffline, "__MenuFileWorkOffline", "__MenuFileWorkOfflineHint", nullptr, TKind::Check, Ready},
    {TCommand::Exit, "__MenuFileExit", "__MenuFileExitHint", nullptr, TKind::Plain, Ready},

    {TCommand::Cut, "__MenuEditCut", "__MenuEditCutHint", "Ctrl+X", TKind::Plain, Ready},
    {TCommand::Copy, "__MenuEditCopy", "__MenuEditCopyHint", "Ctrl+C", TKind::Plain, Ready},
    {TCommand::Paste, "__MenuEditPaste", "__MenuEditPasteHint", "Ctrl+V", TKind::Plain, Ready},
    {TCommand::SelectAll, "__MenuEditSelectAll", "__MenuEditSelectAllHint", "Ctrl+A", TKind::Plain, Ready},
    {TCommand::Find, "__MenuEditFind", "__MenuEditFindHint", "Ctrl+F", TKind::Plain, Ready},

    {TCommand::KelionBar, "__MenuViewKelionBar", "__MenuViewKelionBarHint", "Ctrl+I", TKind::Check, Pending},
    {TCommand::ViewStatusBar, "__MenuViewStatusBar", "__MenuViewStatusBarHint", nullptr, TKind::Check, Ready},
    {TCommand::ViewAddressBar, "__MenuViewAddressBar", "__MenuViewAddressBarHint", nullptr, TKind::Check, Ready},
    {TCommand::ViewToolbar, "__MenuViewToolbar", "__MenuViewToolbarHint", nullptr, TKind::Check, Ready},
    {TCommand::ViewMenuBar, "__MenuViewMenuBar", "__MenuViewMenuBarHint", nullptr, TKind::Check, Ready},
    {TCommand::ViewLinksBar, "__MenuViewLinksBar", "__MenuViewLinksBarHint", nullptr, TKind::Check, Pending},
    {TCommand::CustomizeToolbar, "__CustomizeToolbar", "__CustomizeToolbarHint", nullptr, TKind::Plain, Ready},
    {TCommand::LockToolbars, "__CustomizeLockToolbars", "__CustomizeLockToolbarsHint", nullptr, TKind::Check, Ready},
    {TCommand::Back, "__MenuGoBack", "__MenuGoBackHint", nullptr, TKind::Plain, Ready},
    {TCommand::Forward, "__MenuGoForward", "__MenuGoForwardHint", nullptr, TKind::Plain, Ready},
    {TCommand::Home, "__MenuGoHome", "__MenuGoHomeHint", nullptr, TKind::Plain, Ready},
    {TCommand::Search, "__MenuGoSearch", "__MenuGoSearchHint", nullptr, TKind::Plain, Ready},
    {TCommand::PreviousTab, "__MenuGoPreviousTab", "__MenuGoPreviousTabHint", "F2", TKind::Plain, Ready},
    {TCommand::NextTab, "__MenuGoNextTab", "__MenuGoNextTabHint", "F3", TKind::Plain, Ready},
    {TCommand::Stop, "__MenuViewStop", "__MenuViewStopHint", "Esc", TKind::Plain, Ready},
    {TCommand::StopAll, "__MenuViewStopAll", "__MenuViewStopAllHint", "Shift+Esc", TKind::Plain, Ready},
    {TCommand::Refresh, "__MenuViewRefresh", "__MenuViewRefreshHint", "F5", TKind::Plain, Ready},
    {TCommand::RefreshAll, "__MenuViewRefreshAll", "__MenuViewRefreshAllHint", "Shift+F5", TKind::Plain, Ready},
    {TCommand::AutoRefresh0, "__MenuViewAutoRefreshNone", "__MenuViewAutoRefreshHint", nullptr, TKind::AutoRefresh,
     Ready},
    {TCommand::AutoRefresh15, "__MenuViewAutoRefresh15", "__MenuViewAutoRefreshHint", nullptr, TKind::AutoRefresh,
     Ready},
    {TCommand::AutoRefresh30, "__MenuViewAutoRefresh30", "__MenuViewAutoRefreshHint", nullptr, TKind::AutoRefresh,
     Ready},
    {TCommand::AutoRefresh60, "__MenuViewAutoRefresh60", "__MenuViewAutoRefreshHint", nullptr, TKind::AutoRefresh,
     Ready},
    {TCommand::AutoRefresh120, "__MenuViewAutoRefresh120", "__MenuViewAutoRefreshHint", nullptr, TKind::AutoRefresh,
     Ready},
    {TCommand::AutoRefresh300, "__MenuViewAutoRefresh300", "__MenuViewAutoRefreshHint", nullptr, TKind::AutoRefresh,
     Ready},
    {TCommand::TextSize0, "__MenuViewTextLargest", "__FontSizeHint", nullptr, TKind::TextSize, Ready},
    {TCommand::TextSize1, "__MenuViewTextLarger", "__FontSizeHint", nullptr, TKind::TextSize, Ready},
    {TCommand::TextSize2, "__MenuViewTextMedium", "__FontSizeHint", nullptr, TKind::TextSize, Ready},
    {TCommand::TextSize3, "__MenuViewTextSmaller", "__FontSizeHint", nullptr, TKind::TextSize, Ready},
    {TCommand::TextSize4, "__MenuViewTextSmallest", "__FontSizeHint", nullptr, TKind::TextSize, Ready},
    {TCommand::TextLarger, "__CmdTextLarger", nullptr, "Ctrl+Up", TKind::Plain, Ready},
    {TCommand::TextSmaller, "__CmdTextSmaller", nullptr, "Ctrl+Down", TKind::Plain, Ready},
    {TCommand::ViewSource, "__MenuViewSource", "__MenuViewSourceHint", nullptr, TKind::Plain, Ready},
    {TCommand::FullScreen, "__MenuViewFullscreen", "__MenuViewFullscreenHint", "F11", TKind::Check, Ready},

    {TCommand::ExportFavorites, "__MenuToolsExportFavorites", "__MenuToolsExportFavoritesHint", nullptr, TKind::Plain,
     Pending},
    {TCommand::ImportFavorites, "__MenuToolsImportFavorites", "__MenuToolsImportFavoritesHint", nullptr, TKind::Plain,
     Pending},
    {TCommand::SynchronizeOffline, "__MenuToolsSynchronize", "__MenuToolsSynchronizeHint", nullptr, TKind::Plain,
     Pending},
    {TCommand::LoadImages, "__MenuOptionsLoadImages", "__MenuOptionsLoadImagesHint", nullptr, TKind::Check, Pending},
    {TCommand::LoadVideos, "__MenuOptionsLoadVideos", "__MenuOptionsLoadVideosHint", nullptr, TKind::Check, Pending},
    {TCommand::LoadSounds, "__MenuOptionsLoadSounds", "__MenuOptionsLoadSoundsHint", nullptr, TKind::Check, Pending},
    {TCommand::LoadAnimations, "__MenuOptionsLoadAnimations", "__MenuOptionsLoadAnimationsHint", nullptr, TKind::Check,
     Pending},
    {TCommand::TranslatePage, "__MenuToolsTranslate", "__MenuToolsTranslateHint", nullptr, TKind::Plain, Pending},
    {TCommand::ClearAddressHistory, "__MenuToolsClearAddresses", "__MenuToolsClearAddressesHint", nullptr,
     TKind::Plain, Pending},
    {TCommand::QuickSearch, "__MenuToolsQuickSearch", "__MenuToolsQuickSearchHint", nullptr, TKind::Plain, Pending},
    {TCommand::Aliases, "__MenuToolsAliases", "__MenuToolsAliasesHint", nullptr, TKind::Plain, Pending},
    {TCommand::UrlBlocking, "__MenuToolsUrlBlocking", "__MenuToolsUrlBlockingHint", nullptr, TKind::Plain, Ready},
    {TCommand::PopupList, "__MenuToolsPopupList", "__MenuToolsPopupListHint", nullptr, TKind::Plain, Ready},
    {TCommand::Cleanup, "__MenuToolsCleanup", "__MenuToolsCleanupHint", nullptr, TKind::Plain, Ready},
    {TCommand::ProgramOptions, "__MenuToolsOptions", "__MenuToolsOptionsHint", nullptr, TKind::Plain, Ready},
    {TCommand::InternetOptions, "__MenuToolsInternetOptions", "__MenuToolsInternetOptionsHint", nullptr, TKind::Plain,
     Pending},

    {TCommand::HelpTopics, "__MenuHelpTopics", "__MenuHelpTopicsHint", "F1", TKind::Plain, Ready},
    {TCommand::Support, "__MenuHelpSupport", "__MenuHelpSupportHint", nullptr, TKind::Plain, Ready},
    {TCommand::EmailUpdates, "__MenuHelpEmailUpdates", "__MenuHelpEmailUpdatesHint", nullptr, TKind::Plain, Ready},
    {TCommand::About, "__MenuHelpAbout", "__MenuHelpAboutHint", nullptr, TKind::Plain, Ready},

    {TCommand::ShowFavorites, "__ShowFavorites", "__ShowFavoritesHint", nullptr, TKind::Plain, Pending},
    {TCommand::AddFavorite, "__MenuFavoritesAdd", "__MenuFavoritesAddHint", "Ctrl+D", TKind::Plain, Pending},
    {TCommand::OrganizeFavorites, "__MenuFavoritesOrganize", "__MenuFavoritesOrganizeHint", "Ctrl+B", TKind::Plain,
     Pending},
    {TCommand::ShowKelionGroupsPane, "__CmdKelionGroupsPane", nullptr, "Ctrl+G", TKind::Plain, Pending},
    {TCommand::ShowHistoryPane, "__CmdHistoryPane", nullptr, "Ctrl+H", TKind::Plain, Pending},
    {TCommand::ShowSearchPane, "__CmdSearchPane", nullptr, "Ctrl+S", TKind::Plain, Pending},
    {TCommand::ToggleSearchPane, "__CmdSearchPane", nullptr, nullptr, TKind::Plain, Pending},
    {TCommand::ToggleFavoritesPane, "__CmdFavoritesPane", nullptr, nullptr, TKind::Plain, Pending},
    {TCommand::ReadMail, "__MailRead", "__MailReadHint", nullptr, TKind::Plain, Ready},
    {TCommand::AddToKelionGroup, "__MenuKelionGroupsAdd", "__MenuKelionGroupsAddHint", "F6", TKind::Plain, Pending},
    {TCommand::SaveAsKelionGroup, "__MenuKelionGroupsSaveAs", "__MenuKelionGroupsSaveAsHint", "F7", TKind::Plain,
     Pending},
    {TCommand::OrganizeKelionGroups, "__MenuKelionGroupsOrganize", "__MenuKelionGroupsOrganizeHint", nullptr,
     TKind::Plain, Pending},
    {TCommand::SecurityMenu, "__MenuSecurity", "__SecurityHint", nullptr, TKind::Plain, Pending},

    {TCommand::OpenFileMenu, "__MenuFile", nullptr, "Alt+F", TKind::Plain, Ready},
    {TCommand::OpenEditMenu, "__MenuEdit", nullptr, "Alt+E", TKind::Plain, Ready},
    {TCommand::OpenViewMenu, "__MenuView", nullptr, "Alt+V", TKind::Plain, Ready},
    {TCommand::OpenFavoritesMenu, "__MenuFavorites", nullptr, "Alt+A", TKind::Plain, Pending},
    {TCommand::OpenKelionGroupsMenu, "__MenuKelionGroups", nullptr, "Alt+C", TKind::Plain, Pending},
    {TCommand::OpenToolsMenu, "__MenuTools", nullptr, "Alt+T", TKind::Plain, Ready},
    {TCommand::OpenTabsMenu, "__MenuTabs", nullptr, "Alt+S", TKind::Plain, Ready},
    {TCommand::OpenSecurityMenu, "__MenuSecurity", nullptr, "Alt+R", TKind::Plain, Pending},
    {TCommand::OpenHelpMenu, "__MenuHelp", nullptr, "Alt+H", TKind::Plain, Ready},
    {TCommand::FocusMenuBar, "__CmdFocusMenuBar", nullptr, "F10", TKind::Plain, Ready},

    {TCommand::ToggleDataEntryMode, "__CmdDataEntryMode", nullptr, "Shift+Ctrl+D", TKind::Check, Ready},
    {TCommand::ToggleLock, "__CmdLockTab", nullptr, "F12", TKind::Plain, Ready},
    {TCommand::StickyTitle, "__CmdStickyTitle", nullptr, "F9", TKind::Plain, Ready},
    {TCommand::ToggleNewInFront, "__CmdNewInFront", nullptr, "Ctrl+F12", TKind::Check, Ready},
    {TCommand::GoHomeAddress, "__CmdGoHomeAddress", nullptr, "Ctrl+T", TKind::Plain, Ready},
    {TCommand::NextLink, "__CmdNextLink", nullptr, "Ctrl+F3", TKind::Plain, Ready},
    {TCommand::FocusAddress, "__CmdFocusAddress", nullptr, "Alt+D", TKind::Plain, Ready},
    {TCommand::DropAddressList, "__CmdDropAddressList", nullptr, "F4", TKind::Plain, Ready},
    {TCommand::CloseAddressList, "__CmdCloseAddressList", nullptr, nullptr, TKind::Plain, Ready},
    {TCommand::AddToPopupList, "__CmdAddToPopupList", nullptr, "F8", TKind::Plain, Ready},
};
static_assert(std::size(kCommands) == kCommandCount, "one row per command");

constexpr int kAutoRefreshIntervals[] = {0, 15000, 30000, 60000, 120000, 300000};  // ms
// By the engine's text size, smallest first.
constexpr TCommand kTextSizeCommands[] = {TCommand::TextSize4, TCommand::TextSize3, TCommand::TextSize2,
                                          TCommand::TextSize1, TCommand::TextSize0};

int Index(TCommand command) { return static_cast<int>(command); }

QString ShortcutText(const char* portable) {
  if (portable == nullptr) return QString();
  return QKeySequence(QString::fromLatin1(portable)).toString(QKeySequence::NativeText);
}
}  // namespace

std::optional<TCommand> AutoRefreshCommand(int intervalMs) {
  for (int i = 0; i < int(std::size(kAutoRefreshIntervals)); ++i)
    if (kAutoRefreshIntervals[i] == intervalMs) return static_cast<TCommand>(Index(TCommand::AutoRefresh0) + i);
  return std::nullopt;
}

int AutoRefreshInterval(TCommand command) {
  const int offset = Index(command) - Index(TCommand::AutoRefresh0);
  if (offset < 0 || offset >= int(std::size(kAutoRefreshIntervals))) return -1;
  return kAutoRefreshIntervals[offset];
}

TCommand TextSizeCommand(int engineSize) {
  return kTextSizeCommands[qBound(0, engineSize, int(std::size(kTextSizeCommands)) - 1)];
}

int EngineTextSize(TCommand command) {
  const auto* found = std::find(std::begin(kTextSizeCommands), std::end(kTextSizeCommands), command);
  return found == std::end(kTextSizeCommands) ? -1 : int(found - std::begin(kTextSizeCommands));
}

TCommandTable::TCommandTable(QObject* parent)
    : QObject(parent), FAutoRefreshGroup(new QActionGroup(this)), FTextSizeGroup(new QActionGroup(this)) {
  for (const TCommandRow& row : kCommands) {
    Q_ASSERT(Index(row.Command) == FActions.size());
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("act%1").arg(Index(row.Command)));
    const QString hint = MainText(row.Hint);
    action->setToolTip(ShortHint(hint));
    action->setStatusTip(LongHint(hint));
    action->setCheckable(row.Kind != TKind::Plain);
    // A radio item shows its mark; the Text Size picture is its submenu's.
    if (row.Kind != TKind::TextSize) action->setIcon(CommandIcon(row.Command));
    if (row.Kind == TKind::AutoRefresh) FAutoRefreshGroup->addAction(action);
    if (row.Kind == TKind::TextSize) FTextSizeGroup->addAction(action);
    action->setEnabled(row.Available);
    FActions.append(action);
    FAvailable.append(row.Available);
    FWanted.append(true);
    FCaptions.append(MainText(row.Caption));
    FShortcuts.append(ShortcutText(row.Shortcut));
    SetText(row.Command);
  }
}

QAction* TCommandTable::Action(TCommand command) const { return FActions.at(Index(command)); }

void TCommandTable::SetAvailable(TCommand command, bool available) {
  FAvailable[Index(command)] = available;
  Action(command)->setEnabled(available && FWanted.at(Index(command)));
}

bool TCommandTable::IsAvailable(TCommand command) const { return FAvailable.at(Index(command)); }

void TCommandTable::SetEnabled(TCommand command, bool enabled) {
  FWanted[Index(command)] = enabled;
  Action(command)->setEnabled(enabled && FAvailable.at(Index(command)));
}

// setChecked emits toggled (buttons follow it) but never triggered, so the
// command's handler does not run.
void TCommandTable::SetChecked(TCommand command, bool checked) { Action(command)->setChecked(checked); }

void TCommandTable::CheckAutoRefresh(int intervalMs) {
  for (int interval : kAutoRefreshIntervals) {
    const TCommand command = *AutoRefreshCommand(interval);
    SetChecked(command, intervalMs != 0 && interval == intervalMs);
  }
}

void TCommandTable::CheckTextSize(int engineSize) { SetChecked(TextSizeCommand(engineSize), true); }

void TCommandTable::SetShortcutText(TCommand command, const QString& shortcut) {
  FShortcuts[Index(command)] = shortcut;
  SetText(command);
}

void TCommandTable::ShowNewTabShortcuts(int newAction) {
  const QString ctrlN = ShortcutText("Ctrl+N");
  SetShortcutText(TCommand::NewBlank, newAction == 0 ? ctrlN : QString());
  SetShortcutText(TCommand::NewCurrent, newAction == 1 ? ctrlN : ShortcutText("Ctrl+M"));
  SetShortcutText(TCommand::NewHome, newAction == 2 ? ctrlN : ShortcutText("Shift+Ctrl+H"));
}

std::optional<TCommand> TCommandTable::CommandOf(const QAction* action) const {
  const qsizetype index = FActions.indexOf(action);
  if (index < 0) return std::nullopt;
  return static_cast<TCommand>(index);
}

// The item of a menu that no button opened (a menu called up by its key
// while the menu bar is hidden) sends its hint to the action's owner: the
// table hands it on to its window, where the status bar shows it.
bool TCommandTable::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && parent() != nullptr) return QCoreApplication::sendEvent(parent(), event);
  return QObject::event(event);
}

// A menu shows what follows a tab in an item's text as its shortcut; the
// action gets no real shortcut, so a key never runs a command twice.
void TCommandTable::SetText(TCommand command) {
  const QString& shortcut = FShortcuts.at(Index(command));
  const QString& caption = FCaptions.at(Index(command));
  Action(command)->setText(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut);
  Action(command)->setIconText(caption);
}
