#include <QFileInfo>
#include <QInputDialog>

#include "browsing/engine/error_pages.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/tab/tab_owner.h"
#include "settings/language.h"
#include "settings/options.h"
#include "util/url_strings.h"

// Page commands.

void TBrowserTab::Find() {
  if (!FBrowser) return;
  UIActivate();
  FBrowser->ExecCommand(TDocumentCommand::Find);
}

void TBrowserTab::Paste() {
  if (!FBrowser) return;
  UIActivate();
  FBrowser->ExecCommand(TDocumentCommand::Paste);
}

void TBrowserTab::Cut() { ExecPageCommand(TDocumentCommand::Cut); }

void TBrowserTab::Copy() { ExecPageCommand(TDocumentCommand::Copy); }

void TBrowserTab::SelectAll() { ExecPageCommand(TDocumentCommand::SelectAll); }

void TBrowserTab::PageSetup() { ExecPageCommand(TDocumentCommand::PageSetup); }

void TBrowserTab::SaveAs() { ExecPageCommand(TDocumentCommand::SaveAs); }

void TBrowserTab::Print(bool prompt) {
  ExecPageCommand(prompt ? TDocumentCommand::Print : TDocumentCommand::PrintNoPrompt);
}

void TBrowserTab::PrintPreview() { ExecPageCommand(TDocumentCommand::PrintPreview); }

void TBrowserTab::Properties() { ExecPageCommand(TDocumentCommand::Properties); }

void TBrowserTab::ViewSource() { ExecPageCommand(TDocumentCommand::ViewSource); }

void TBrowserTab::CreateDesktopShortcut() { ExecPageCommand(TDocumentCommand::CreateDesktopShortcut); }

void TBrowserTab::ExecPageCommand(TDocumentCommand command) {
  if (FBrowser) FBrowser->ExecCommand(command);
}

int TBrowserTab::TextSize() const { return FBrowser ? FBrowser->TextSize() : 0; }

void TBrowserTab::SetTextSize(int size) {
  if (FBrowser) FBrowser->SetTextSize(size);
}

bool TBrowserTab::CanAddToFavorites() const {
  if (FBrowser) return FBrowser->CanAddToFavorites();
  return Waiting();
}

void TBrowserTab::SaveToTempFile(std::function<void(const QString& path)> done) {
  if (FBrowser) FBrowser->SaveToTempFile(std::move(done));
}

QWidget* TBrowserTab::ControlWidget() const { return FBrowser ? FBrowser->Control() : nullptr; }

// An error page of ours reads as the address that failed, so the open tabs
// saved at close keep the user's page. A tab that waited goes on standing
// for its address while the engine page made for it has none yet.
QString TBrowserTab::LocationURL() const {
  if (FBrowser) {
    const QString shown = AddressShownFor(FBrowser->Control()->LocationURL());
    return shown.isEmpty() && FLoadsWaitingAddress ? FRequestedAddress : shown;
  }
  switch (FDrawnPage) {
    case TDrawnPage::Blank:
      return kBlankAddress;
    case TDrawnPage::Waiting:
      return FWaitingAddress;
    case TDrawnPage::None:
      break;
  }
  return QString();
}

QString TBrowserTab::SavedAddress() const {
  const QString shown = LocationURL();
  return shown.isEmpty() ? FRequestedAddress : shown;
}

QString TBrowserTab::LocationName() const {
  if (FBrowser) return FBrowser->Control()->LocationName();
  if (Waiting()) return FWaitingTitle.isEmpty() ? FWaitingAddress : FWaitingTitle;
  return FDrawnPage == TDrawnPage::Blank ? kBlankAddress : QString();
}

void TBrowserTab::PageFileForEditor(std::function<void(const QString& path)> done) {
  if (!FBrowser) {
    done(QString());
    return;
  }
  const QString url = LocationURL();
  if (QFileInfo(url).isFile()) {
    done(url);
    return;
  }
  if (StartsWith(url, QStringLiteral("file:///"))) {
    try {
      done(FileUrlToPath(url));
      return;
    } catch (const EUrlDecodeError&) {
      // A malformed file address names no file: edit a copy of the page.
    }
  }
  FBrowser->SaveToTempFile(std::move(done));
}

// Other operations.

QString TBrowserTab::ProposedPopupEntry() const {
  const QString address = PopupAddress.isEmpty() ? LocationURL() : PopupAddress;
  return address.section(u'?', 0, 0);
}

void TBrowserTab::AddToPopupList() {
  bool ok = false;
  const QString entry = QInputDialog::getText(this, Language().GetGlobalText(QStringLiteral("PopupKelion")),
                                              Language().GetGlobalText(QStringLiteral("PopupKelionUrl")),
                                              QLineEdit::Normal, ProposedPopupEntry(), &ok);
  // Entries are matched against lower-cased addresses.
  if (!ok || entry.trimmed().isEmpty()) return;
  QStringList list = Options().LoadPopupList();
  list.append(entry.trimmed().toLower());
  Options().SavePopupList(list);
  Close();
}

// Closing.

void TBrowserTab::Close() {
  const bool active = IsActive();
  if (FOwner.VisibleTabCount() > 1 || !active) {
    if (active) FOwner.ActivateSuccessor(this);
    SetTabVisible(false);
    Closing = true;
    FOwner.DestroyTab(this);
    return;
  }
  Closing = true;
  if (FResizable) {
    ResetToBlank();
  } else {
    ReplaceWithBlankTab();
  }
}

// The last visible tab stays, as a blank page. It is unlocked before it is
// made blank: a locked tab would hand the blank page to a new tab instead.
void TBrowserTab::ResetToBlank() {
  LockAfterNavigate = false;
  SetLocked(false);
  MakeBlank();
  Closing = false;
  HomeAddress.clear();
  FStickyTitle.clear();
  SetCaptionText(Language().GetGlobalText(QStringLiteral("Blank")));
  HideFromCloseAll = false;
}

// A page that fixed its window size gives way to a new blank tab.
void TBrowserTab::ReplaceWithBlankTab() {
  TBrowserTab* successor = FOwner.NewTab();
  if (!successor || successor == this) {
    ResetToBlank();
    return;
  }
  successor->MakeBlank();
  SetTabVisible(false);
  FOwner.DestroyTab(this);
}
