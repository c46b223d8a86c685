#include "browsing/engine/page_dialogs.h"

#include <QUrl>

namespace {
std::unique_ptr<TPageDialogs>& Installed() {
  static std::unique_ptr<TPageDialogs> dialogs;
  return dialogs;
}
}  // namespace

// International names stay in their ASCII form, so that a look-alike name
// cannot pass for another site.
QString PageSite(const QUrl& origin) {
  QString host = origin.host(QUrl::FullyEncoded);
  if (host.isEmpty()) return {};
  if (host.contains(':')) host = '[' + host + ']';
  QString site = origin.scheme() + "://" + host;
  if (origin.port() != -1) site += ':' + QString::number(origin.port());
  return site;
}

TCredentials::~TCredentials() {
  WipeText(FPassword);
  WipeText(FUser);
}

void WipeText(QString& text) {
  // A shared buffer belongs to another copy too: that copy wipes it when it goes.
  if (text.isDetached()) text.fill(QChar(0));
  text.clear();
}

TPageDialogs* PageDialogs() { return Installed().get(); }

void SetPageDialogs(std::unique_ptr<TPageDialogs> dialogs) { Installed() = std::move(dialogs); }

void TPageDialogSession::Alert(QWidget* owner, const QString& site, const QString& message) {
  const std::shared_ptr<TState> state = FState;
  if (state->Stopped || !PageDialogs()) return;
  state->Note(PageDialogs()->Alert(state->Context(owner, site), message));
}

bool TPageDialogSession::Confirm(QWidget* owner, const QString& site, const QString& message) {
  const std::shared_ptr<TState> state = FState;
  if (state->Stopped || !PageDialogs()) return false;
  const TPageDialogResult result = PageDialogs()->Confirm(state->Context(owner, site), message);
  state->Note(result);
  return result.Accepted;
}

std::optional<QString> TPageDialogSession::Prompt(QWidget* owner, const QString& site, const QString& message,
                                                  const QString& defaultText) {
  const std::shared_ptr<TState> state = FState;
  if (state->Stopped || !PageDialogs()) return std::nullopt;
  QString text = defaultText;
  const TPageDialogResult result = PageDialogs()->Prompt(state->Context(owner, site), message, text);
  state->Note(result);
  if (!result.Accepted) return std::nullopt;
  return text;
}

// Without a way to ask, and for a page that may no longer ask, the person is
// let go: a page must never keep anyone from leaving it.
bool TPageDialogSession::ConfirmLeave(QWidget* owner, const QString& site) {
  if (FState->Stopped || !PageDialogs()) return true;
  return PageDialogs()->ConfirmLeave({owner, site, false});
}

// The rule holds for one document: a new one starts afresh, and a dialog
// still open for the old one no longer counts.
void TPageDialogSession::NewDocument() { FState = std::make_shared<TState>(); }

void TPageDialogSession::TState::Note(const TPageDialogResult& result) {
  ++Shown;
  if (result.StopDialogs) Stopped = true;
}
