#pragma once

#include <QIcon>
#include <QList>
#include <QSet>

#include "settings/toolbar_layout.h"
#include "shell/chrome/commands.h"

class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// How a toolbar button works.
enum class TButtonStyle {
  Button,      // runs its command
  DropDown,    // runs its command; its arrow drops down a menu the main window gives it
  Check,       // pressed while its command's state is on
  MenuButton,  // only drops down its menu
};

// One button of the main toolbar's catalogue. The number is also the
// button's picture index and its tag.
struct TToolbarButtonDef {
  int Number;
  const char* Name;     // form name, "tbNew"
  const char* Caption;  // "__Key" of section MAIN
  const char* Hint;     // "__Key" of section MAIN
  TCommand Command;
  TButtonStyle Style;
};

inline constexpr int kToolbarButtonCount = 22;
// A divider in a layout, and the tag of a divider on the bar.
inline constexpr int kToolbarDivider = -1;
static_assert(kToolbarButtonCount == kLayoutButtonCount && kToolbarDivider == kLayoutDivider);

// The catalogue's button of a number; null for a number out of range.
const TToolbarButtonDef* ToolbarButtonDef(int number);

// The layout used when none was saved: every button in number order with
// dividers after buttons 3, 7, 9 and 12; the open, find, save, stop-all and
// refresh-all buttons hidden.
QList<int> DefaultToolbarLayout();
QSet<int> DefaultHiddenButtons();

// The button's picture: its command's (null for a number out of range).
QIcon ToolbarIcon(int number);

// The main toolbar "tbMain" of a layout (button numbers, kToolbarDivider for
// a divider). Numbers outside the catalogue and repeated buttons are
// skipped. Hidden buttons are on the bar but not shown (their actions are
// invisible). Each button has an action of the bar's own (the toolbar
// caption and hint, the tag property holding the button's number) that runs
// its command's action and follows its enabled and checked state; drop-down
// and menu buttons get their menus from the main window (SetButtonMenu).
QToolBar* BuildMainToolbar(const QList<int>& layout, const QSet<int>& hidden, TCommandTable& commands,
                           QWidget* parent = nullptr);

// Replaces every button of a bar built above by the buttons of a layout.
void FillMainToolbar(QToolBar* toolbar, const QList<int>& layout, const QSet<int>& hidden, TCommandTable& commands);
// The same for a stored layout, and the bar's layout as it stands (a
// divider's visibility as the bar shows it).
void FillMainToolbar(QToolBar* toolbar, const TToolbarLayout& layout, TCommandTable& commands);
TToolbarLayout MainToolbarLayout(const QToolBar* toolbar);

// A button of a built toolbar by its number; null when the layout left it out.
QToolButton* ToolbarButton(const QToolBar* toolbar, int number);
// Gives a drop-down or menu button its menu (it is not owned by the button).
void SetButtonMenu(const QToolBar* toolbar, int number, QMenu* menu);
