#pragma once

#include <QIcon>

#include "shell/chrome/commands.h"

// The icon theme the program depends on (installed with it), searched for
// every icon the desktop's own theme lacks. Call once at start, before the
// first window.
inline constexpr char kFallbackIconTheme[] = "Adwaita";
void InstallFallbackIconTheme();

// The picture of a command, the same in menus and on the toolbar: the
// freedesktop icon of what the command does from the desktop's theme or the
// fallback theme, or one we draw for the few that no theme names. Null for
// commands without a picture (the menus' check and radio items). The Text
// Size items share one picture, for their submenu and the toolbar button.
QIcon CommandIcon(TCommand command);
