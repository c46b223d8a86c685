#include "browsing/engine/qtwebengine/qt_page_dialogs.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QWebEngineView>

#include "browsing/engine/qtwebengine/engine_guard.h"

namespace {
// The engine asks to confirm leaving a page as a confirmation with this text
// of its own (translated in its own context).
bool IsLeaveQuestion(const QString& message) {
  return message == QCoreApplication::translate(
                        "QWebEnginePage",
                        "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

TFileChooserMode ChooserMode(QWebEnginePage::FileSelectionMode mode) {
  switch (mode) {
    case QWebEnginePage::FileSelectOpenMultiple:
      return TFileChooserMode::OpenMany;
    case QWebEnginePage::FileSelectUploadFolder:
      return TFileChooserMode::Folder;
    case QWebEnginePage::FileSelectSave:
      return TFileChooserMode::Save;
    case QWebEnginePage::FileSelectOpen:
      break;
  }
  return TFileChooserMode::OpenOne;
}

// A copy of its own, so that the caller's text is the only holder of its
// characters and can wipe them.
QString Unshared(const QString& text) { return QString(text.constData(), text.size()); }
}  // namespace

TQtPageDialogHooks::TQtPageDialogHooks(QWebEnginePage& page) : FPage(page) {
  GuardedConnect(&page, &QWebEnginePage::authenticationRequired, &page,
                 [this](const QUrl& url, QAuthenticator* authenticator) {
                   Authenticate(authenticator, {PageSite(url), authenticator->realm(), false});
                 });
  GuardedConnect(&page, &QWebEnginePage::proxyAuthenticationRequired, &page,
                 [this](const QUrl& url, QAuthenticator* authenticator, const QString& proxyHost) {
                   Authenticate(authenticator, {proxyHost, authenticator->realm(), true});
                 });
}

void TQtPageDialogHooks::Alert(const QUrl& origin, const QString& message) {
  const TOpenDialog open(FOpenDialogs);
  AnnounceDialog();
  FSession.Alert(Owner(), PageSite(origin), message);
}

bool TQtPageDialogHooks::Confirm(const QUrl& origin, const QString& message) {
  const TOpenDialog open(FOpenDialogs);
  if (IsLeaveQuestion(message)) return ConfirmLeave(origin);
  AnnounceDialog();
  return FSession.Confirm(Owner(), PageSite(origin), message);
}

bool TQtPageDialogHooks::ConfirmLeave(const QUrl& origin) {
  if (std::exchange(FLeaveGranted, false)) return true;
  AnnounceDialog();
  if (FLeaveAsking) FLeaveAsking();
  const bool leave = FSession.ConfirmLeave(Owner(), PageSite(origin));
  if (FLeaveAnswered) FLeaveAnswered(leave);
  return leave;
}

bool TQtPageDialogHooks::Prompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                                QString* result) {
  const TOpenDialog open(FOpenDialogs);
  AnnounceDialog();
  const std::optional<QString> answer = FSession.Prompt(Owner(), PageSite(origin), message, defaultValue);
  if (answer && result) *result = *answer;
  return answer.has_value();
}

QStringList TQtPageDialogHooks::ChooseFiles(QWebEnginePage::FileSelectionMode mode, const QStringList& oldFiles,
                                            const QStringList& acceptedTypes) {
  const TOpenDialog open(FOpenDialogs);
  if (!PageDialogs()) return {};
  AnnounceDialog();
  const TPageDialogContext context{Owner(), PageSite(FPage.url()), false};
  return PageDialogs()->ChooseFiles(context, ChooserMode(mode), oldFiles, acceptedTypes);
}

// A page whose dialogs are stopped, or that has no one to ask, shows none.
void TQtPageDialogHooks::AnnounceDialog() const {
  if (FBeforeDialog && PageDialogs() && !FSession.Stopped()) FBeforeDialog();
}

QWidget* TQtPageDialogHooks::Owner() const {
  QWebEngineView* view = QWebEngineView::forPage(&FPage);
  return view ? view->window() : nullptr;
}

// Leaving the authenticator empty (null) cancels the request: the page then
// shows what the server sent with its refusal. A sign-in that fails on our
// side cancels it too.
void TQtPageDialogHooks::Authenticate(QAuthenticator* authenticator, const TAuthRequest& request) {
  const TOpenDialog open(FOpenDialogs);
  const auto credentials = GuardedAnswer<std::optional<TCredentials>>(std::nullopt, [&] {
    AnnounceDialog();
    return PageDialogs() ? PageDialogs()->Authenticate(Owner(), request) : std::nullopt;
  });
  if (!credentials) {
    *authenticator = QAuthenticator();
    return;
  }
  authenticator->setUser(credentials->User());
  authenticator->setPassword(Unshared(credentials->Password()));
}
