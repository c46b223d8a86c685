#pragma once

#include <QtGlobal>
#include <cstddef>

// The program's scalar options: every value name and default, once. Each kind
// has an enumeration (enumerators named like the values, in table order) and
// a table of records indexed by it. Code addresses an option by enumerator
// and never spells its value name.

// X(value name, default)
#define VK_BOOL_OPTIONS(X)         \
  X(AddVarkelionUA, true)          \
  X(AddressNewWin, false)          \
  X(AliasesNewWin, true)           \
  X(AllowMultiInstance, false)     \
  X(AskDefaultBrowser, true)       \
  X(AutoHideKelionBar, true)       \
  X(AutoOpenKelionBar, false)      \
  X(BlockPlaySound, true)          \
  X(BlockUnrequested, true)        \
  X(BoldActiveTab, true)           \
  X(BreakFavorites, false)         \
  X(KBAutoExpand, true)            \
  X(KBLeft, true)                  \
  X(KGCloseFirst, false)           \
  X(CleanCache, false)             \
  X(CleanCloseOnDone, false)       \
  X(CleanHistory, false)           \
  X(CleanCookies, false)           \
  X(CleanTypedUrls, false)         \
  X(CleanAC, false)                \
  X(CleanACPasswords, false)       \
  X(CleanLastOpenSites, false)     \
  X(CleanOnClose, false)           \
  X(CloseTabOnDoubleClick, false)  \
  X(CloseTabOnMiddleClick, true)   \
  X(CloseTabOnCtrlRightClick, true) \
  X(ConfirmCloseAll, true)         \
  X(ConfirmShutdown, true)         \
  X(DataEntryMode, false)          \
  X(FavoritesNewWin, true)         \
  X(FullScreen, false)             \
  X(FullscreenMenuBar, false)      \
  X(FullscreenStatusBar, false)    \
  X(HistoryNewWin, true)           \
  X(LinksNewWin, true)             \
  X(LoadBHOs, false)               \
  X(LockToolbars, false)           \
  X(Maximized, false)              \
  X(MinToTray, false)              \
  X(MultipleLines, false)          \
  X(OpenNewAtEnd, false)           \
  X(OpenNewInForeground, false)    \
  X(OpenNewTab, true)              \
  X(PopupKelionNotify, true)       \
  X(QuickSearchNewWin, true)       \
  X(RestoreTabsLazily, true)       \
  X(SearchNewWin, true)            \
  X(ShowActiveTitleInCaption, false) \
  X(ShowAddrTools, true)           \
  X(ShowFavIcons, true)            \
  X(ShowGo, true)                  \
  X(ShowOpenAllFavorites, true)    \
  X(SkipOnExternal, false)         \
  X(SuppressScriptErrors, true)    \
  X(TabsDown, true)                \
  X(ToolbarSmallButtons, false)    \
  X(UseCustomIcons, true)          \
  X(UseFlatBrowserBorder, true)    \
  X(UseMouseGestures, true)        \
  X(UsePopupKelion, true)          \
  X(UseUrlBlocking, true)          \
  X(ViewAddressBar, true)          \
  X(ViewKelionBar, false)          \
  X(ViewLinksBar, true)            \
  X(ViewStatusBar, true)           \
  X(ViewToolbar, true)

// Height and Width have computed defaults (the usable screen size minus 40);
// the table's 0 is never used for them. FreezeHiddenAfter: seconds a page is
// hidden before it is frozen; DiscardBelowMemory: the share of memory
// (percent) still available below which hidden pages are discarded; 0 turns
// either off.
#define VK_INT_OPTIONS(X)       \
  X(AutoRefresh, 0)             \
  X(BlockCount, 0)              \
  X(KelionBarWidth, 234)        \
  X(CheckedVersion, 0)          \
  X(CleanMethod, 0)             \
  X(DiscardBelowMemory, 5)      \
  X(FavoritesHeight, 400)       \
  X(FavoritesWidth, 250)        \
  X(FreezeHiddenAfter, 300)     \
  X(GesturePixels, 20)          \
  X(Height, 0)                  \
  X(InactiveFontColor, 0)       \
  X(InactiveTabColor, 0xAAAAAA) \
  X(LastPong, 0)                \
  X(Left, 10)                   \
  X(LimitTitleLength, 35)       \
  X(MonitorNum, 0)              \
  X(NewAction, 0)               \
  X(PopupBlockCount, 0)         \
  X(Top, 10)                    \
  X(VersionCheck, 1)            \
  X(Width, 0)

#define VK_STR_OPTIONS(X)                                  \
  X(CommandLine, "")                                       \
  X(CtrlPost, ".com")                                      \
  X(CtrlPre, "http://www.")                                \
  X(CtrlShiftPost, ".org")                                 \
  X(CtrlShiftPre, "http://www.")                           \
  X(LanguageFile, "vkeng.ini")                             \
  X(LastFolder, "")                                        \
  X(SearchBar, "")                                         \
  X(ShiftPost, ".net")                                     \
  X(ShiftPre, "http://www.")                               \
  X(SponsorCaption, "")                                    \
  X(StartupKelionGroup, "")                                \
  X(StartupMode, "Last")                                   \
  X(StartupPage, "")                                       \
  X(TabColorScheme, "custom")                              \
  X(VersionPage, "")

#define VK_OPTION_ENUMERATOR(name, value) name,

enum class TBoolOption { VK_BOOL_OPTIONS(VK_OPTION_ENUMERATOR) };
enum class TIntOption { VK_INT_OPTIONS(VK_OPTION_ENUMERATOR) };
enum class TStrOption { VK_STR_OPTIONS(VK_OPTION_ENUMERATOR) };

#undef VK_OPTION_ENUMERATOR

struct TVKBoolOpt {
  const char* Name;
  bool Default;
};

struct TVKIntOpt {
  const char* Name;
  qint32 Default;
};

struct TVKStrOpt {
  const char* Name;
  const char* Default;
};

#define VK_OPTION_RECORD(name, value) {#name, value},

inline constexpr TVKBoolOpt kBoolOptions[] = {VK_BOOL_OPTIONS(VK_OPTION_RECORD)};
inline constexpr TVKIntOpt kIntOptions[] = {VK_INT_OPTIONS(VK_OPTION_RECORD)};
inline constexpr TVKStrOpt kStrOptions[] = {VK_STR_OPTIONS(VK_OPTION_RECORD)};

#undef VK_OPTION_RECORD

inline constexpr const TVKBoolOpt& OptionRecord(TBoolOption option) {
  return kBoolOptions[static_cast<std::size_t>(option)];
}
inline constexpr const TVKIntOpt& OptionRecord(TIntOption option) {
  return kIntOptions[static_cast<std::size_t>(option)];
}
inline constexpr const TVKStrOpt& OptionRecord(TStrOption option) {
  return kStrOptions[static_cast<std::size_t>(option)];
}
