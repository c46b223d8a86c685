#pragma once

#include <optional>

#include "shell/chrome/commands.h"

// The command of one of the keyboard's browser and application keys (Back,
// Forward, Refresh, Home, Search, Favorites, ...); none for other keys.
std::optional<TCommand> CommandForApplicationKey(int qtKey);
