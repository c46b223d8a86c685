#pragma once

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <map>
#include <span>

#include "settings/option_tables.h"
#include "settings/option_values.h"

class TAssociations;
class TVKOptions;

// The options dialog's rules without its widgets: which control edits which
// option, how the controls start out, the one check on OK, and what OK
// stores. The dialog fills its controls from a TOptionsForm and reads them
// back into one; everything else happens here.

// A check box that edits one boolean option: its object name, its caption
// key and the option.
struct TOptionCheck {
  const char* Name;
  const char* Caption;
  TBoolOption Option;
};

// The check boxes of the pages that are only check boxes, or that begin
// with them, in the order the pages show them.
std::span<const TOptionCheck> GeneralChecks();
std::span<const TOptionCheck> BrowserTabChecks();
std::span<const TOptionCheck> CloseTabChecks();
std::span<const TOptionCheck> ConfirmationChecks();
std::span<const TOptionCheck> FavoritesChecks();
// The check boxes with a page of their own around them: bold active tab,
// skip the start-up pages, the three address-bar boxes, ask to be the
// default browser, mouse gestures.
std::span<const TOptionCheck> SingleChecks();

// The items of the new-tab list, in order; item kAddressNewTabItem edits
// the same option as the address bar page's check box.
std::span<const TOptionCheck> NewTabItems();
inline constexpr int kAddressNewTabItem = 4;

// The options whose new value takes effect only when the program starts
// again; their captions carry the restart mark.
bool NeedsRestart(TBoolOption option);

// The prefix and suffix fields of the domain completion, in the order shown
// (Ctrl, Shift, Ctrl+Shift; prefix then suffix).
struct TOptionText {
  const char* Name;
  TStrOption Option;
};
std::span<const TOptionText> CompletionTexts();

enum class TStartupChoice { Home, Last, Blank, KelionGroup };
// The start-up group's path field and Browse button are in use with every
// choice but Last and Home.
inline bool StartupPathInUse(TStartupChoice choice) {
  return choice != TStartupChoice::Last && choice != TStartupChoice::Home;
}
enum class TColorChoice { Reverse, Standard, Custom };
// The value of TabColorScheme that stands for the choice.
QString ColorSchemeText(TColorChoice choice);

// One line of the default-browser list.
struct TAssociationItem {
  QString Key;
  QString Text;     // "description - key", or the key alone
  bool Checked = false;  // the key opens with this program now
  bool Enabled = true;   // the desktop layer can tell and set it
};

// The state of every control of the dialog.
struct TOptionsForm {
  std::map<TBoolOption, bool> Checks;  // every check box and new-tab item
  bool VersionCheck = true;
  bool LimitTitles = false;
  int MaxTitle = 0;                    // 1..100
  int NewAction = 0;                   // 0 blank, 1 current page, 2 home page
  TStartupChoice Startup = TStartupChoice::Last;
  QString StartupGroup;
  TColorChoice Colors = TColorChoice::Reverse;
  QColor TabColor;                     // the custom colours
  QColor FontColor;
  int GesturePixels = 20;              // 20..100
  std::map<TStrOption, QString> Texts;  // the completion fields
  TAutoCompleteStyle Completion = TAutoCompleteStyle::acIE5;
  QList<TAssociationItem> Associations;
};

inline constexpr int kMaxTitleMinimum = 1;
inline constexpr int kMaxTitleMaximum = 100;
inline constexpr int kGesturePixelsMinimum = 20;
inline constexpr int kGesturePixelsMaximum = 100;

// The controls as the dialog opens on these values.
TOptionsForm FormFromOptions(const TOptionValues& values);

// The default-browser list: the five keys in their order, each checked when
// it opens with this program now.
QList<TAssociationItem> ReadAssociationItems(const TAssociations& associations);
// Takes every checked key, then gives back every unchecked one, so that
// the keys the desktop layer takes together (the web keys) end as the list
// shows them. Disabled items are left as they are.
void ApplyAssociationItems(TAssociations& associations, const QList<TAssociationItem>& items);
// The names of the checked items.
QSet<QString> CheckedAssociations(const QList<TAssociationItem>& items);

// The one check OK makes: a KelionGroup start names an existing file.
bool StartupGroupMissing(const TOptionsForm& form);

// The values as chosen: the values the dialog opened on with the form put
// in. Options the form leaves alone (the gesture pixels while gestures are
// off, the start-up group of another start-up mode, the custom colours of
// another scheme) keep their value.
TOptionValues ChosenOptions(const TOptionValues& before, const TOptionsForm& form);

// Stores what OK stores of the chosen values, in one write: every option
// the dialog edits except those the window only keeps a copy of and writes
// back at exit; the gesture pixels only while gestures are on, the start-up
// group only with a KelionGroup start, the custom colours only with the
// custom scheme.
void StoreChosenOptions(TVKOptions& options, const TOptionValues& chosen);
