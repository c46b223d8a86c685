#pragma once

#include <Qt>
#include <optional>

#include "shell/chrome/commands.h"

// What the main window's key filter knows when a key is pressed.
struct TKeyContext {
  bool DataEntryMode = false;  // the Alt shortcuts are left to the page
  bool EditableFocus = false;  // the page's focused element is editable, or the page is in design mode
  bool HasActiveTab = false;
  bool AddressListOpen = false;  // the address box's drop-down list is open
  bool OldBrowser = false;       // an engine without the side bar's search page
};

// The command a key press runs while the main window is active; none when
// the key belongs to the page or the focused control. The filter consumes the
// key once the command ran, except CloseAddressList, whose key goes on to the
// address box (see KeyGoesOn).
std::optional<TCommand> CommandForKey(int qtKey, Qt::KeyboardModifiers modifiers, const TKeyContext& context);

// Whether the key that chose the command still goes on to its target after
// the command ran.
bool KeyGoesOn(TCommand command);
