// The window's contracts with the desktop: the user-agent token, the
// question whether to become the default browser, the mail and news
// programs and sending a page or its link by mail.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "browsing/tab/browser_tab.h"
#include "core/error_boundary.h"
#include "integration/associations.h"
#include "integration/mail.h"
#include "integration/mail_clients.h"
#include "integration/user_agent.h"
#include "platform/registry.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/chrome/hand_off.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/menus.h"
#include "shell/chrome/toolbar_catalogue.h"
#include "shell/main_window/main_window.h"

namespace {
constexpr int kMailButton = 11;
}  // namespace

// Before the first page: the engine reads the token list when it starts.
void TfrmMain::StartDesktopIntegration() {
  RunReportingErrors(
      [] { SetUserAgentToken(Registry().LocalMachine(), Options().GetBool(TBoolOption::AddVarkelionUA)); });
}

void TfrmMain::EndDesktopIntegration() {
  RunReportingErrors([] { SetUserAgentToken(Registry().LocalMachine(), false); });
}

// Asked without holding up the start: the question is not modal to the
// program, so the addresses the start was given load behind it.
void TfrmMain::AskToBecomeDefaultBrowser() {
  if (!Options().GetBool(TBoolOption::AskDefaultBrowser) || TAssociations::ForUser().IsDefaultBrowser()) return;
  auto* dialog = new TfrmConfirm(this, windowTitle(), Language().GetText("Default", "NotCurrent"),
                                 Language().GetText("Default", "AskDefault"), Language().GetGlobalText("Yes"),
                                 Language().GetGlobalText("No"), Language().GetText("Default", "AlwaysAsk"), true);
  dialog->setObjectName(QStringLiteral("frmAskDefault"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::NonModal);
  connect(dialog, &QDialog::finished, this, [dialog](int result) {
    RunReportingErrors([&] {
      if (result == QDialog::Accepted) TAssociations::ForUser().MakeDefault();
      if (!dialog->Checked()) Options().SetBool(TBoolOption::AskDefaultBrowser, false);
    });
  });
  dialog->show();
}

// The toolbar's mail button and the Tools menu's Mail and News offer the
// same menu, filled as it opens (programs come and go).
void TfrmMain::BuildMailMenus() {
  auto* mail = new QMenu(this);
  mail->setObjectName(QStringLiteral("pmMail"));
  connect(mail, &QMenu::aboutToShow, this, [this, mail] { FillMailMenu(mail); });
  FButtonMenus.insert(kMailButton, mail);
  AttachToolbarMenus();
  QMenu* tools = FindSubmenu(FMenuBar->Menu(TMenuId::Tools), TSubmenu::ToolsMail);
  connect(tools, &QMenu::aboutToShow, this, [this, tools] { FillMailMenu(tools); });
}

void TfrmMain::FillMailMenu(QMenu* menu) {
  ClearRuntimeItems(menu);
  menu->addAction(FCommands->Action(TCommand::ReadMail));
  connect(menu->addAction(Language().GetText("MAIL", "ReadNews")), &QAction::triggered, this,
          [this] { StartDefaultClient(kNewsType, Language().GetText("MAIL", "NoNewsProgram")); });
  connect(menu->addAction(Language().GetText("MAIL", "NewMessage")), &QAction::triggered, this,
          [this] { TellIfNoMailProgram(SendMail({})); });
  menu->addSeparator();
  menu->addAction(FCommands->Action(TCommand::SendLink));
  menu->addAction(FCommands->Action(TCommand::SendPage));
  const QList<TMailClient> clients = ClientsFor(kMailType);
  if (!clients.isEmpty()) menu->addSeparator();
  for (const TMailClient& client : clients) {
    QAction* item = menu->addAction(client.Name);
    item->setStatusTip(client.CommandLine());
    connect(item, &QAction::triggered, this,
            [this, client] { TellIfHandOffFailed(this, StartClient(client), THandOff::Start, client.Name); });
  }
}

void TfrmMain::StartDefaultClient(const char* mimeType, const QString& noProgramMessage) {
  const std::optional<TMailClient> client = DefaultClientFor(QString::fromLatin1(mimeType));
  if (!client) {
    ShowError(this, noProgramMessage);
    return;
  }
  TellIfHandOffFailed(this, StartClient(*client), THandOff::Start, client->Name);
}

void TfrmMain::TellIfNoMailProgram(TMailResult result) {
  if (result == TMailResult::NoMailProgram) ShowError(this, Language().GetText("MAIL", "NoMailProgram"));
  TellIfHandOffFailed(this, result != TMailResult::CouldNotStart, THandOff::Start, QStringLiteral("xdg-email"));
}

void TfrmMain::SendLinkByMail() {
  TBrowserTab* tab = GetActivePage();
  if (!tab || tab->LocationURL().isEmpty()) return;
  TMailMessage message;
  message.Subject = LinkMailSubject(tab->LocationName());
  message.Body = tab->LocationURL();
  TellIfNoMailProgram(SendMail(message));
}

// A copy of the page in the temporary folder goes as the attachment.
void TfrmMain::SendPageByMail() {
  TBrowserTab* tab = GetActivePage();
  if (!tab) return;
  const QString title = tab->LocationName();
  const QPointer<TfrmMain> window(this);
  tab->SaveToTempFile([window, title](const QString& path) {
    if (!window || path.isEmpty()) return;
    TMailMessage message;
    message.Subject = title;
    message.Attachments = {path};
    window->TellIfNoMailProgram(SendMail(message));
  });
}
