/*
 * Passes page commands, text size and the favorites check on to the control. ExecCommand and
 * QueryCommand answer false without a document, before the control is asked.
 */
#include "browsing/browser_wrapper/kelion_browser.h"

#include "util/url_strings.h"

bool TKelionBrowser::ExecCommand(TDocumentCommand command) {
  if (!FBrowser->Document()) return false;
  if (command == TDocumentCommand::Find) FBrowser->setFocus();
  return FBrowser->ExecCommand(command);
}

bool TKelionBrowser::QueryCommand(TDocumentCommand command) const {
  return FBrowser->Document() && FBrowser->QueryCommand(command);
}

int TKelionBrowser::TextSize() const { return FBrowser->TextSize(); }

void TKelionBrowser::SetTextSize(int size) { FBrowser->SetTextSize(size); }

// At size 2 a step of +1 writes 3; at 4 it writes 5 and leaves the clamping to the control.
void TKelionBrowser::ChangeTextSize(int step) { SetTextSize(TextSize() + step); }

bool TKelionBrowser::CanAddToFavorites() const {
  const QString address = FBrowser->LocationURL();
  return !address.isEmpty() && address != kBlankAddress;
}
