#include <optional>

#include "browsing/browser_wrapper/kelion_browser.h"

namespace {
std::optional<TDocumentCommand> StandardCommand(int command, int option) {
  switch (command) {
    case 4: return TDocumentCommand::SaveAs;
    case 6: return option == 2 ? TDocumentCommand::PrintNoPrompt : TDocumentCommand::Print;
    case 7: return TDocumentCommand::PrintPreview;
    case 8: return TDocumentCommand::PageSetup;
    case 10: return TDocumentCommand::Properties;
    case 11: return TDocumentCommand::Cut;
    case 12: return TDocumentCommand::Copy;
    case 13: return TDocumentCommand::Paste;
    case 17: return TDocumentCommand::SelectAll;
    default: return std::nullopt;
  }
}

std::optional<TDocumentCommand> BrowserGroupCommand(int id) {
  switch (id) {
    case 1: return TDocumentCommand::Find;
    case 2: return TDocumentCommand::ViewSource;
    default: return std::nullopt;
  }
}

constexpr int kDesktopShortcutCommand = 2266;

std::optional<TDocumentCommand> ShellGroupCommand(int id) {
  if (id == kDesktopShortcutCommand) return TDocumentCommand::CreateDesktopShortcut;
  return std::nullopt;
}

bool Query(TWebBrowser& browser, std::optional<TDocumentCommand> command) {
  return command && browser.Document() && browser.QueryCommand(*command);
}

bool Exec(TWebBrowser& browser, std::optional<TDocumentCommand> command) {
  return command && browser.Document() && browser.ExecCommand(*command);
}
}  // namespace

bool TKelionBrowser::ExecStandard(int command, int option) {
  return Exec(*FBrowser, StandardCommand(command, option));
}

bool TKelionBrowser::ExecBrowserCommand(int id) {
  const auto command = BrowserGroupCommand(id);
  // The find bar types into the page, so the page needs the focus first.
  if (command == TDocumentCommand::Find) FBrowser->setFocus();
  return Exec(*FBrowser, command);
}

bool TKelionBrowser::ExecShellCommand(int id) { return Exec(*FBrowser, ShellGroupCommand(id)); }

bool TKelionBrowser::QueryStandard(int command, int option) const {
  return Query(*FBrowser, StandardCommand(command, option));
}

bool TKelionBrowser::QueryBrowserCommand(int id) const { return Query(*FBrowser, BrowserGroupCommand(id)); }

bool TKelionBrowser::QueryShellCommand(int id) const { return Query(*FBrowser, ShellGroupCommand(id)); }

int TKelionBrowser::TextSize() const { return FBrowser->TextSize(); }

void TKelionBrowser::SetTextSize(int size) { FBrowser->SetTextSize(size); }

void TKelionBrowser::ChangeTextSize(int step) { SetTextSize(TextSize() + step); }
