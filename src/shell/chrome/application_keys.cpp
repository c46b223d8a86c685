/*
 * Translates Qt key codes into shell commands by searching a small table from top to bottom.
 */
#include "shell/chrome/application_keys.h"

#include <Qt>
#include <utility>

namespace {
// Two keys may share a command, as Refresh and Reload do, but a key listed twice would only give
// its first command.
constexpr std::pair<int, TCommand> kApplicationKeys[] = {
    {Qt::Key_Back, TCommand::Back},
    {Qt::Key_Forward, TCommand::Forward},
    {Qt::Key_Refresh, TCommand::Refresh},
    {Qt::Key_Reload, TCommand::Refresh},
    {Qt::Key_HomePage, TCommand::Home},
    {Qt::Key_Help, TCommand::HelpTopics},
    {Qt::Key_Find, TCommand::Find},
    {Qt::Key_New, TCommand::NewTab},
    {Qt::Key_Open, TCommand::Open},
    {Qt::Key_Close, TCommand::Close},
    {Qt::Key_Save, TCommand::SaveAs},
    {Qt::Key_Printer, TCommand::Print},
    {Qt::Key_Search, TCommand::ToggleSearchPane},
    {Qt::Key_Favorites, TCommand::ToggleFavoritesPane},
};
}  // namespace

// The code must equal the bare key; one combined with modifier bits finds nothing.
std::optional<TCommand> CommandForApplicationKey(int qtKey) {
  for (const auto& [key, command] : kApplicationKeys)
    if (key == qtKey) return command;
  return std::nullopt;
}
