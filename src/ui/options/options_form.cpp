#include "ui/options/options_form.h"

#include <QFileInfo>
#include <algorithm>

#include "integration/associations.h"
#include "settings/options.h"
#include "shell/tab_strip/tab_colors.h"

// Language section: OPTIONS

namespace {
using B = TBoolOption;

constexpr TOptionCheck kGeneral[] = {
    {"chkAllowMultiInstance", "__AllowMultiInstance", B::AllowMultiInstance},
    {"chkMinToTray", "__MinToTray", B::MinToTray},
    {"chkKBAutoExpand", "__CloseUnusedFolders", B::KBAutoExpand},
    {"chkLoadBHOs", "__LoadBrowserHelperObjects", B::LoadBHOs},
    {"chkSuppressScriptErrors", "__SuppressScriptErrors", B::SuppressScriptErrors},
    {"chkShowActiveTitleInCaption", "__ShowActiveTitleInCaption", B::ShowActiveTitleInCaption},
    {"chkUseFlatBrowserBorder", "__UseFlatBrowserBorder", B::UseFlatBrowserBorder},
    {"chkDataEntryMode", "__DataEntryMode", B::DataEntryMode},
    {"chkAddVarkelionUA", "__AddVarkelionUA", B::AddVarkelionUA},
    {"chkAutoOpenKelionBar", "__AutoOpenKelionBar", B::AutoOpenKelionBar},
    {"chkCleanOnClose", "__CleanOnClose", B::CleanOnClose},
};

constexpr TOptionCheck kBrowserTabs[] = {
    {"chkOpenInFront", "__NewInFront", B::OpenNewInForeground},
    {"chkWendoGroupsCloseOthersFirst", "__CloseOnKGOpen", B::KGCloseFirst},
    {"chkOpenNewAtEnd", "__OpenAtEnd", B::OpenNewAtEnd},
    {"chkTabsDown", "__TabsDown", B::TabsDown},
    {"chkMultipleLines", "__MultipleLines", B::MultipleLines},
    {"chkShowFavIcons", "__ShowTabFavIcon", B::ShowFavIcons},
};

constexpr TOptionCheck kCloseTabs[] = {
    {"chkCloseOnMiddleClick", "__CloseOnMiddleClick", B::CloseTabOnMiddleClick},
    {"chkCloseOnDoubleClick", "__CloseOnDoubleClick", B::CloseTabOnDoubleClick},
    {"chkCloseOnCtrlRightClick", "__CloseOnCtrlRightClick", B::CloseTabOnCtrlRightClick},
};

constexpr TOptionCheck kConfirmations[] = {
    {"chkConfirmCloseAll", "__ConfirmCloseAll", B::ConfirmCloseAll},
    {"chkConfirmShutdown", "__ConfirmShutdown", B::ConfirmShutdown},
    {"chkPopupKelionNotify", "__PopupKelionNotify", B::PopupKelionNotify},
};

constexpr TOptionCheck kFavorites[] = {
    {"chkBreakFavorites", "__BreakFavoritesMenu", B::BreakFavorites},
    {"chkUseCustomIcons", "__UseCustomIcons", B::UseCustomIcons},
    {"chkShowOpenAllFavorites", "__ShowOpenAllFavorites", B::ShowOpenAllFavorites},
};

constexpr TOptionCheck kSingles[] = {
    {"chkBoldActiveTab", "__BoldActiveTab", B::BoldActiveTab},
    {"chkSkipStartupOnExternal", "__StartupSkipOnExternal", B::SkipOnExternal},
    {"chkRestoreTabsLazily", "__RestoreTabsLazily", B::RestoreTabsLazily},
    {"chkShowGo", "__ShowGoButton", B::ShowGo},
    {"chkAddressNewWin", "__AddressNew", B::AddressNewWin},
    {"chkShowAddrTools", "__ShowAddrTools", B::ShowAddrTools},
    {"chkDefaultBrowser", "__AskDefaultBrowser", B::AskDefaultBrowser},
    {"chkUseMouseGestures", "__UseMouseGestures", B::UseMouseGestures},
};

constexpr TOptionCheck kNewTabItems[] = {
    {"NewFromFavorites", "__NewFromFavorites", B::FavoritesNewWin},
    {"NewFromHistory", "__NewFromHistory", B::HistoryNewWin},
    {"NewFromSearch", "__NewFromSearch", B::SearchNewWin},
    {"NewFromLinks", "__NewFromLinks", B::LinksNewWin},
    {"NewFromAddress", "__NewFromAddress", B::AddressNewWin},
    {"NewFromQuickSearch", "__NewFromQuickSearch", B::QuickSearchNewWin},
    {"NewFromAliases", "__NewFromAliases", B::AliasesNewWin},
};
static_assert(kNewTabItems[kAddressNewTabItem].Option == B::AddressNewWin);

constexpr TOptionText kCompletionTexts[] = {
    {"edtCtrlPre", TStrOption::CtrlPre},           {"edtCtrlPost", TStrOption::CtrlPost},
    {"edtShiftPre", TStrOption::ShiftPre},         {"edtShiftPost", TStrOption::ShiftPost},
    {"edtCtrlShiftPre", TStrOption::CtrlShiftPre}, {"edtCtrlShiftPost", TStrOption::CtrlShiftPost},
};

constexpr std::span<const TOptionCheck> kCheckTables[] = {kGeneral, kBrowserTabs, kCloseTabs, kConfirmations,
                                                          kFavorites, kSingles,    kNewTabItems};

// The window keeps these and writes them back when it closes; the dialog
// only hands the window the new value.
bool CopyOnly(TBoolOption option) {
  switch (option) {
    case B::KBAutoExpand:
    case B::OpenNewInForeground:
    case B::KGCloseFirst:
    case B::OpenNewAtEnd:
    case B::ShowFavIcons:
    case B::QuickSearchNewWin:
      return true;
    default:
      return false;
  }
}

TStartupChoice StartupChoiceOf(const QString& mode) {
  if (mode == QLatin1String("Last")) return TStartupChoice::Last;
  if (mode == QLatin1String("Home")) return TStartupChoice::Home;
  if (mode == QLatin1String("Blank")) return TStartupChoice::Blank;
  return TStartupChoice::KelionGroup;
}

QString StartupModeOf(TStartupChoice choice) {
  switch (choice) {
    case TStartupChoice::Last: return QStringLiteral("Last");
    case TStartupChoice::Home: return QStringLiteral("Home");
    case TStartupChoice::Blank: return QStringLiteral("Blank");
    case TStartupChoice::KelionGroup: break;
  }
  return QStringLiteral("KelionGroup");
}

// The main window reads an unknown scheme as custom; the dialog offers
// reverse for it, so that OK replaces the unknown text with a known one.
TColorChoice ColorChoiceOf(const QString& scheme) {
  if (scheme == QLatin1String("std")) return TColorChoice::Standard;
  if (scheme == QLatin1String("custom")) return TColorChoice::Custom;
  return TColorChoice::Reverse;
}

// 0x00BBGGRR, the way colour options are stored.
qint32 StoredColorValue(const QColor& color) {
  return qint32(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

QString NameOf(TBoolOption option) { return QString::fromLatin1(OptionRecord(option).Name); }
QString NameOf(TIntOption option) { return QString::fromLatin1(OptionRecord(option).Name); }
QString NameOf(TStrOption option) { return QString::fromLatin1(OptionRecord(option).Name); }
}  // namespace

std::span<const TOptionCheck> GeneralChecks() { return kGeneral; }
std::span<const TOptionCheck> BrowserTabChecks() { return kBrowserTabs; }
std::span<const TOptionCheck> CloseTabChecks() { return kCloseTabs; }
std::span<const TOptionCheck> ConfirmationChecks() { return kConfirmations; }
std::span<const TOptionCheck> FavoritesChecks() { return kFavorites; }
std::span<const TOptionCheck> SingleChecks() { return kSingles; }
std::span<const TOptionCheck> NewTabItems() { return kNewTabItems; }
std::span<const TOptionText> CompletionTexts() { return kCompletionTexts; }

QString ColorSchemeText(TColorChoice choice) {
  switch (choice) {
    case TColorChoice::Standard: return QStringLiteral("std");
    case TColorChoice::Custom: return QStringLiteral("custom");
    case TColorChoice::Reverse: break;
  }
  return QStringLiteral("rev");
}

bool NeedsRestart(TBoolOption option) {
  return option == B::AllowMultiInstance || option == B::LoadBHOs || option == B::AddVarkelionUA;
}

TOptionsForm FormFromOptions(const TOptionValues& values) {
  TOptionsForm form;
  for (std::span<const TOptionCheck> table : kCheckTables)
    for (const TOptionCheck& check : table) form.Checks[check.Option] = values.Bool(check.Option);
  form.VersionCheck = values.Int(TIntOption::VersionCheck) == 1;

  // No limit (0) shows the usual limit, ready for when the box is checked.
  const qint32 limit = values.Int(TIntOption::LimitTitleLength);
  form.LimitTitles = limit != 0;
  form.MaxTitle = limit == 0 ? OptionRecord(TIntOption::LimitTitleLength).Default
                             : std::clamp(limit, kMaxTitleMinimum, kMaxTitleMaximum);
  form.NewAction = std::clamp(values.Int(TIntOption::NewAction), 0, 2);

  form.Startup = StartupChoiceOf(values.Str(TStrOption::StartupMode));
  if (form.Startup == TStartupChoice::KelionGroup) form.StartupGroup = values.Str(TStrOption::StartupKelionGroup);

  form.Colors = ColorChoiceOf(values.Str(TStrOption::TabColorScheme));
  form.TabColor = ColorFromStoredValue(values.Int(TIntOption::InactiveTabColor), QColor(0xAA, 0xAA, 0xAA));
  form.FontColor = ColorFromStoredValue(values.Int(TIntOption::InactiveFontColor), Qt::black);

  form.GesturePixels =
      std::clamp(values.Int(TIntOption::GesturePixels), kGesturePixelsMinimum, kGesturePixelsMaximum);
  for (const TOptionText& text : kCompletionTexts) form.Texts[text.Option] = values.Str(text.Option);
  form.Completion = values.AutoCompleteStyle;
  return form;
}

QList<TAssociationItem> ReadAssociationItems(const TAssociations& associations) {
  QList<TAssociationItem> items;
  for (const QString& key : AssociationKeys()) {
    const TAssociationRec rec = associations.ReadAssociation(key);
    const QString text = rec.Description.isEmpty() ? key : rec.Description + QStringLiteral(" - ") + key;
    items.append({key, text, rec.Verb == QLatin1String(kVarkelionDesktopId), !AssociationMimeType(key).isEmpty()});
  }
  return items;
}

void ApplyAssociationItems(TAssociations& associations, const QList<TAssociationItem>& items) {
  for (const bool on : {true, false})
    for (const TAssociationItem& item : items)
      if (item.Enabled && item.Checked == on) associations.SetAssociation(item.Key, on);
}

QSet<QString> CheckedAssociations(const QList<TAssociationItem>& items) {
  QSet<QString> keys;
  for (const TAssociationItem& item : items)
    if (item.Checked) keys.insert(item.Key);
  return keys;
}

bool StartupGroupMissing(const TOptionsForm& form) {
  return form.Startup == TStartupChoice::KelionGroup && !QFileInfo(form.StartupGroup).isFile();
}

TOptionValues ChosenOptions(const TOptionValues& before, const TOptionsForm& form) {
  TOptionValues chosen = before;
  for (const auto& [option, value] : form.Checks) chosen.SetBool(option, value);
  chosen.SetInt(TIntOption::VersionCheck, form.VersionCheck ? 1 : 0);
  chosen.SetInt(TIntOption::LimitTitleLength, form.LimitTitles ? form.MaxTitle : 0);
  chosen.SetInt(TIntOption::NewAction, form.NewAction);

  chosen.SetStr(TStrOption::StartupMode, StartupModeOf(form.Startup));
  if (form.Startup == TStartupChoice::KelionGroup) chosen.SetStr(TStrOption::StartupKelionGroup, form.StartupGroup);

  chosen.SetStr(TStrOption::TabColorScheme, ColorSchemeText(form.Colors));
  if (form.Colors == TColorChoice::Custom) {
    chosen.SetInt(TIntOption::InactiveTabColor, StoredColorValue(form.TabColor));
    chosen.SetInt(TIntOption::InactiveFontColor, StoredColorValue(form.FontColor));
  }

  if (form.Checks.at(B::UseMouseGestures)) chosen.SetInt(TIntOption::GesturePixels, form.GesturePixels);
  for (const auto& [option, text] : form.Texts) chosen.SetStr(option, text);
  chosen.AutoCompleteStyle = form.Completion;
  chosen.Associations = CheckedAssociations(form.Associations);
  return chosen;
}

void StoreChosenOptions(TVKOptions& options, const TOptionValues& chosen) {
  QList<QPair<QString, QString>> values;
  for (std::span<const TOptionCheck> table : kCheckTables)
    for (const TOptionCheck& check : table)
      if (!CopyOnly(check.Option)) values.append({NameOf(check.Option), TVKOptions::BoolText(chosen.Bool(check.Option))});

  QList<TIntOption> ints{TIntOption::VersionCheck, TIntOption::LimitTitleLength, TIntOption::NewAction};
  if (chosen.Bool(B::UseMouseGestures)) ints.append(TIntOption::GesturePixels);
  const QString scheme = chosen.Str(TStrOption::TabColorScheme);
  if (scheme == QLatin1String("custom")) ints << TIntOption::InactiveTabColor << TIntOption::InactiveFontColor;
  for (const TIntOption option : ints) values.append({NameOf(option), TVKOptions::IntText(option, chosen.Int(option))});

  QList<TStrOption> strs{TStrOption::StartupMode, TStrOption::TabColorScheme};
  if (chosen.Str(TStrOption::StartupMode) == QLatin1String("KelionGroup")) strs.append(TStrOption::StartupKelionGroup);
  for (const TOptionText& text : kCompletionTexts) strs.append(text.Option);
  for (const TStrOption option : strs) values.append({NameOf(option), chosen.Str(option)});

  // The table's entries for the address box and new-tab item 4 name the
  // same option; it is written once.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  options.WriteStrValues(values);
  options.SetAutoCompleteStyle(chosen.AutoCompleteStyle);
}
