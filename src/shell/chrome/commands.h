#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QAction;
class QActionGroup;

// Every command of the main window: what the menus, the toolbar, the keyboard
// table, the keyboard's application keys and the gestures ask for. A command
// is written once, as one QAction of the command table.
enum class TCommand {
  // File menu
  NewTab,             // New Tab: what the option NewAction chooses
  NewCurrent,         // a new tab on the active tab's address
  NewHome,            // a new tab on the home page
  NewSearch,          // a new tab on the search page
  NewBlank,           // a new blank tab
  NewFromClipboard,   // the clipboard's text in a new tab
  NewInstance,        // another browser process
  Open,               // the Open dialog
  OpenFile,           // the file dialog
  ReopenLast,         // the most recently closed tab again
  Close,
  CloseAll,
  CloseAllKeepCurrent,
  CloseAllShowList,
  SaveAs,
  PageSetup,
  Print,
  PrintPreview,
  SendLink,
  SendPage,
  DesktopShortcut,
  SendKelionGroup,
  ExploreDataFolder,
  Properties,
  WorkOffline,
  Exit,
  // Edit menu
  Cut,
  Copy,
  Paste,
  SelectAll,
  Find,
  // View menu
  KelionBar,
  ViewStatusBar,
  ViewAddressBar,
  ViewToolbar,
  ViewMenuBar,
  ViewLinksBar,
  CustomizeToolbar,  // the toolbar's customization dialog
  LockToolbars,      // the bands locked in place, or movable by their handles
  Back,
  Forward,
  Home,
  Search,
  PreviousTab,
  NextTab,
  Stop,
  StopAll,
  Refresh,
  RefreshAll,
  AutoRefresh0,  // auto refresh off
  AutoRefresh15,
  AutoRefresh30,
  AutoRefresh60,
  AutoRefresh120,
  AutoRefresh300,
  TextSize0,  // largest
  TextSize1,
  TextSize2,  // medium
  TextSize3,
  TextSize4,  // smallest
  TextLarger,
  TextSmaller,
  ViewSource,
  FullScreen,
  // Tools menu
  ExportFavorites,
  ImportFavorites,
  SynchronizeOffline,
  LoadImages,
  LoadVideos,
  LoadSounds,
  LoadAnimations,
  TranslatePage,
  ClearAddressHistory,
  QuickSearch,
  Aliases,
  UrlBlocking,
  PopupList,
  Cleanup,
  ProgramOptions,
  InternetOptions,
  // Help menu
  HelpTopics,
  Support,
  EmailUpdates,
  About,
  // Favorites, the side bar's pages, mail and KelionGroups
  ShowFavorites,         // the favorites window
  AddFavorite,
  OrganizeFavorites,
  ShowKelionGroupsPane,  // side bar on its KelionGroups page, focus in its tree
  ShowHistoryPane,
  ShowSearchPane,
  ToggleSearchPane,     // shows the search page, or hides the side bar when it shows it
  ToggleFavoritesPane,  // the same with the favorites page
  ReadMail,
  AddToKelionGroup,
  SaveAsKelionGroup,
  OrganizeKelionGroups,
  SecurityMenu,  // the toolbar's security button
  // Menus of the menu bar opened from the keyboard
  OpenFileMenu,
  OpenEditMenu,
  OpenViewMenu,
  OpenFavoritesMenu,
  OpenKelionGroupsMenu,
  OpenToolsMenu,
  OpenTabsMenu,  // rebuilt first
  OpenSecurityMenu,
  OpenHelpMenu,
  FocusMenuBar,  // the menu bar's first button made hot
  // Keyboard only
  ToggleDataEntryMode,
  ToggleLock,
  StickyTitle,
  ToggleNewInFront,
  GoHomeAddress,
  NextLink,
  FocusAddress,      // the address box focused, its text selected
  DropAddressList,   // the address box focused, its list dropped down
  CloseAddressList,  // the address list closed; the key goes on to the box
  AddToPopupList,
};

inline constexpr int kCommandCount = static_cast<int>(TCommand::AddToPopupList) + 1;

// The auto-refresh command of an interval in milliseconds, as the option
// AutoRefresh stores it (0 = off); none for an interval the menu does not
// offer.
std::optional<TCommand> AutoRefreshCommand(int intervalMs);
// The interval of an auto-refresh command in milliseconds; -1 for other
// commands.
int AutoRefreshInterval(TCommand command);

// The Text Size item of the engine's text size (0 smallest .. 4 largest; the
// menu lists them from the largest), and the engine's size of an item: -1
// for other commands.
TCommand TextSizeCommand(int engineSize);
int EngineTextSize(TCommand command);

// One QAction per command, with its caption and hint from the language
// section MAIN and, in menus, the text of its keyboard shortcut. The actions
// carry no handler and no real shortcut (the keyboard table decides about
// keys): the main window connects their `triggered` signals.
//
// Commands whose feature the program does not have yet are unavailable: they
// stay disabled whatever SetEnabled asks, until SetAvailable turns them on.
class TCommandTable : public QObject {
  Q_OBJECT
 public:
  explicit TCommandTable(QObject* parent = nullptr);

  // The action of a command; never null.
  QAction* Action(TCommand command) const;

  // Whether the command's feature exists; an unavailable command is disabled.
  void SetAvailable(TCommand command, bool available);
  bool IsAvailable(TCommand command) const;

  // Enables or disables an available command (state of the page, of the
  // clipboard, ...). Unavailable commands stay disabled.
  void SetEnabled(TCommand command, bool enabled);

  // Checks a checkable command without running it (no `triggered`).
  void SetChecked(TCommand command, bool checked);

  // Checks the auto-refresh item of the option AutoRefresh's interval (in
  // milliseconds); none for 0 (off) or an interval the menu does not offer.
  void CheckAutoRefresh(int intervalMs);

  // Checks the Text Size item of the engine's text size, so the menus mark
  // the size the page has.
  void CheckTextSize(int engineSize);

  // The shortcut text the menu shows after the caption; empty shows none.
  void SetShortcutText(TCommand command, const QString& shortcut);

  // The New submenu's shortcut texts for the option NewAction (0 blank, 1
  // current address, 2 home page): Ctrl+N goes to the item New Tab loads,
  // Ctrl+M stays on New Current and Shift+Ctrl+H on New Home otherwise.
  void ShowNewTabShortcuts(int newAction);

  // The command an action stands for; none for actions of other tables.
  std::optional<TCommand> CommandOf(const QAction* action) const;

 protected:
  bool event(QEvent* event) override;

 private:
  void SetText(TCommand command);

  QList<QAction*> FActions;            // by command
  QList<bool> FAvailable;              // by command
  QList<bool> FWanted;                 // by command: enabled when available
  QStringList FCaptions;               // by command: the translated caption
  QStringList FShortcuts;              // by command: the shown shortcut
  QActionGroup* FAutoRefreshGroup;
  QActionGroup* FTextSizeGroup;
};
