#include <QFileInfo>
#include <QInputDialog>

#include "browsing/engine/error_pages.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/tab/tab_owner.h"
#include "settings/language.h"
#include "settings/options.h"
#include "util/url_strings.h"

// Page commands: the wrapper's numbered commands.

namespace {
enum TStandardCommand { kSaveAs = 4, kPrint = 6, kPrintPreview = 7, kPageSetup = 8, kProperties = 10,
                        kCut = 11, kCopy = 12, kPaste = 13, kSelectAll = 17 };
constexpr int kPrintWithPrompt = 1;
constexpr int kPrintWithoutPrompt = 2;
constexpr int kBrowserFind = 1;
constexpr int kBrowserViewSource = 2;
constexpr int kShellDesktopShortcut = 2266;
}  // namespace

void TBrowserTab::Find() {
  if (!FBrowser) return;
  UIActivate();
  FBrowser->ExecBrowserCommand(kBrowserFind);
}

void TBrowserTab::Paste() {
  if (!FBrowser) return;
  UIActivate();
  FBrowser->ExecStandard(kPaste);
}

void TBrowserTab::Cut() {
  if (FBrowser) FBrowser->ExecStandard(kCut);
}

void TBrowserTab::Copy() {
  if (FBrowser) FBrowser->ExecStandard(kCopy);
}

void TBrowserTab::SelectAll() {
  if (FBrowser) FBrowser->ExecStandard(kSelectAll);
}

void TBrowserTab::PageSetup() {
  if (FBrowser) FBrowser->ExecStandard(kPageSetup);
}

void TBrowserTab::SaveAs() {
  if (FBrowser) FBrowser->ExecStandard(kSaveAs);
}

void TBrowserTab::Print(bool prompt) {
  if (FBrowser) FBrowser->ExecStandard(kPrint, prompt ? kPrintWithPrompt : kPrintWithoutPrompt);
}

void TBrowserTab::PrintPreview() {
  if (FBrowser) FBrowser->ExecStandard(kPrintPreview);
}

void TBrowserTab::Properties() {
  if (FBrowser) FBrowser->ExecStandard(kProperties);
}

void TBrowserTab::ViewSource() {
  if (FBrowser) FBrowser->ExecBrowserCommand(kBrowserViewSource);
}

void TBrowserTab::CreateDesktopShortcut() {
  if (FBrowser) FBrowser->ExecShellCommand(kShellDesktopShortcut);
}

int TBrowserTab::TextSize() const { return FBrowser ? FBrowser->TextSize() : 0; }

void TBrowserTab::SetTextSize(int size) {
  if (FBrowser) FBrowser->SetTextSize(size);
}

bool TBrowserTab::CanAddToFavorites() const { return FBrowser && FBrowser->CanAddToFavorites(); }

void TBrowserTab::SaveToTempFile(std::function<void(const QString& path)> done) {
  if (FBrowser) FBrowser->SaveToTempFile(std::move(done));
}

QWidget* TBrowserTab::ControlWidget() const { return FBrowser ? FBrowser->Control() : nullptr; }

// An error page of ours reads as the address that failed, so the open tabs
// saved at close keep the user's page.
QString TBrowserTab::LocationURL() const {
  return FBrowser ? AddressShownFor(FBrowser->Control()->LocationURL()) : QString();
}

QString TBrowserTab::LocationName() const { return FBrowser ? FBrowser->Control()->LocationName() : QString(); }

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
  if (!ok) return;
  QStringList list = Options().LoadPopupList();
  list.append(entry);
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
