// The main window as its tabs and the automation object see it.
#include <QApplication>

#include "browsing/tab/browser_tab.h"
#include "integration/version_check.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/address_bar/address_box.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/popup_guard.h"
#include "shell/main_window/status_presenter.h"
#include "shell/tab_strip/vk_animate.h"
#include "shell/tab_strip/vk_page_control.h"
#include "util/url_strings.h"

Qt::KeyboardModifiers TfrmMain::KeyboardModifiers() const { return QGuiApplication::queryKeyboardModifiers(); }

bool TfrmMain::AddressBoxHasFocus() const { return cboAddress && cboAddress->hasFocus(); }

bool TfrmMain::IsMainWindowActive() const { return FMainActive; }

// The question before Close All and before closing the window: Yes or No,
// with a box for not being asked again.
TConfirmResult TfrmMain::AskToProceed(const QString& caption, const QString& title) {
  const TStringLoader& texts = Language();
  return Confirm(this, caption, title, texts.GetText("CONFIRM", "Proceed"), texts.GetGlobalText("Yes"),
                 texts.GetGlobalText("No"), texts.GetText("CONFIRM", "DontAsk"));
}

bool TfrmMain::ConfirmCloseAll(bool& dontAskAgain) {
  const TConfirmResult answer =
      AskToProceed(Language().GetText("CONFIRM", "CloseAll"), Language().GetText("CONFIRM", "CloseAllPrompt"));
  dontAskAgain = answer.Checked;
  return answer.Accepted;
}

// Everything that follows the active tab, sent again in full.
void TfrmMain::ActiveTabChanged(TBrowserTab* tab) {
  if (FPageFullScreen.Active && tab != FPageFullScreenTab) LeavePageFullScreen();
  if (tab && FMainActive) tab->UIActivate();
  if (tab) tab->Gestures().GestureReset();
  RefreshIndicators(tab);
  UpdateBackForward(tab && tab->CanGoBack(), tab && tab->CanGoForward());
  if (FAddressBar) FAddressBar->ForgetTyping();
  ShowAddress(tab ? tab->LocationURL() : QString());
  FStatus->ShowProgress(-1);
  FStatus->ShowStatusText(QString());
  FCommands->SetEnabled(TCommand::GoHomeAddress, tab && !tab->HomeAddress.isEmpty());
}

void TfrmMain::SetWindowCaption(const QString& caption) { setWindowTitle(caption); }

void TfrmMain::ShowStatusText(const QString& text) { FStatus->ShowStatusText(text); }

void TfrmMain::ShowProgress(int percent) { FStatus->ShowProgress(percent); }

void TfrmMain::UpdateBackForward(bool canBack, bool canForward) {
  FCommands->SetEnabled(TCommand::Back, canBack);
  FCommands->SetEnabled(TCommand::Forward, canForward);
}

void TfrmMain::AddressNavigated(const QString& url) {
  if (TakeTabsAnswer(url)) return;
  if (FAddressBar) FAddressBar->AddressNavigated(url);
}

void TfrmMain::ShowAddress(const QString& url) {
  if (FAddressBar) FAddressBar->ShowAddress(url);
}

void TfrmMain::RefreshIndicators(TBrowserTab* tab) {
  FStatus->ShowTab(tab);
  const bool busy = tab && tab->LoadState() != TBrowserTab::kComplete;
  if (busy && !animLogo->IsPlaying()) animLogo->Play();
  if (!busy && animLogo->IsPlaying()) animLogo->Stop();
  FCommands->SetEnabled(TCommand::Stop, busy);
  if (!busy) FStatus->ShowProgress(-1);
}

TWebBrowser* TfrmMain::NewWindowRequested(TBrowserTab* opener) { return FPopups->NewWindowRequested(opener); }

bool TfrmMain::AcceptFirstNavigation(TBrowserTab* tab, const QString& url) {
  return FPopups->AcceptFirstNavigation(tab, url);
}

// The once-a-day version check, at most once in the window's life.
void TfrmMain::TriggerUpdateCheck() {
  if (FVersionCheck) return;
  FVersionCheck = new TVersionCheck(Options(), this);
  connect(FVersionCheck, &TVersionCheck::NewVersion, this, &TfrmMain::OfferNewVersion);
  FVersionCheck->Start();
}

void TfrmMain::OfferNewVersion(const QString& version, const QString& address) {
  const TStringLoader& texts = Language();
  const bool open = Confirm(this, texts.GetGlobalText(QStringLiteral("VersionNotifyCaption")),
                            texts.GetGlobalText(QStringLiteral("VersionNotifyLabel")).replace("%s", version),
                            texts.GetGlobalText(QStringLiteral("VersionNotifyPrompt")),
                            texts.GetGlobalText(QStringLiteral("Yes")), texts.GetGlobalText(QStringLiteral("No")),
                            QString())
                        .Accepted;
  if (open) NewTab()->OpenAddress(address);
}

int TfrmMain::AddTabImage(const QImage& picture) { return pcPage->AddImage(QPixmap::fromImage(picture)); }

QString TfrmMain::ActiveTitle() const { return FTabs->ActiveTitle(); }

QString TfrmMain::ActiveUrl() const { return FTabs->ActiveAddress(); }

quint32 TfrmMain::Hwnd() const { return windowHandle() ? static_cast<quint32>(winId()) : 0; }

void TfrmMain::Open(const QString& location, bool newTab) { OpenRequest(location, newTab); }
