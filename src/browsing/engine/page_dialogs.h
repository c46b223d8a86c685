#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QUrl;
class QWidget;

// The site a page dialog names: "scheme://host[:port]" of the page's origin;
// empty when the origin has no host (a local file, a data address).
QString PageSite(const QUrl& origin);

// What every page dialog is told: the window that owns it and the site it
// speaks for.
struct TPageDialogContext {
  QWidget* Owner = nullptr;
  QString Site;
  // Show the "prevent this page from creating more dialogs" check box.
  bool OfferStop = false;
};

// How the person closed a page dialog.
struct TPageDialogResult {
  bool Accepted = false;
  // The "prevent more dialogs" box was ticked.
  bool StopDialogs = false;
};

enum class TFileChooserMode { OpenOne, OpenMany, Folder, Save };

struct TAuthRequest {
  // The site asking, or the proxy's host for a proxy.
  QString Site;
  QString Realm;
  bool Proxy = false;
};

// A user name and password typed for a sign-in. The password is never logged
// or stored; its characters are overwritten when the last copy goes.
class TCredentials {
 public:
  TCredentials(QString user, QString password) : FUser(std::move(user)), FPassword(std::move(password)) {}
  TCredentials(const TCredentials&) = default;
  TCredentials& operator=(const TCredentials&) = default;
  ~TCredentials();

  const QString& User() const { return FUser; }
  const QString& Password() const { return FPassword; }

 private:
  QString FUser;
  QString FPassword;
};

// Overwrites the characters of a text no other QString shares, then empties it.
void WipeText(QString& text);

// The dialogs a page asks the browser for. The application installs the
// widget implementation at start; each call shows a modal dialog owned by
// context.Owner and returns when it is closed.
class TPageDialogs {
 public:
  virtual ~TPageDialogs() = default;

  virtual TPageDialogResult Alert(const TPageDialogContext& context, const QString& message) = 0;
  virtual TPageDialogResult Confirm(const TPageDialogContext& context, const QString& message) = 0;
  // text holds the page's default on entry and the answer when accepted.
  virtual TPageDialogResult Prompt(const TPageDialogContext& context, const QString& message, QString& text) = 0;
  // The page asks before it is left; true lets the person leave.
  virtual bool ConfirmLeave(const TPageDialogContext& context) = 0;
  // Accepted types are MIME types ("image/*") or extensions (".pdf"); empty
  // allows every file. Returns the chosen paths, none when cancelled.
  virtual QStringList ChooseFiles(const TPageDialogContext& context, TFileChooserMode mode,
                                  const QStringList& oldFiles, const QStringList& acceptedTypes) = 0;
  virtual std::optional<TCredentials> Authenticate(QWidget* owner, const TAuthRequest& request) = 0;
};

// The installed dialogs; nullptr until the application installs them (pages
// are then answered safely: alerts dropped, everything else cancelled).
TPageDialogs* PageDialogs();
void SetPageDialogs(std::unique_ptr<TPageDialogs> dialogs);

// The dialogs of one page and the rule that stops a page opening them in a
// loop: from the second dialog of a document on, the dialog offers to prevent
// more; once that is ticked, the document gets none (alerts are dropped,
// confirmations answer false, prompts are cancelled, leaving needs no
// confirmation) until the page shows another document.
class TPageDialogSession {
 public:
  void Alert(QWidget* owner, const QString& site, const QString& message);
  bool Confirm(QWidget* owner, const QString& site, const QString& message);
  std::optional<QString> Prompt(QWidget* owner, const QString& site, const QString& message,
                                const QString& defaultText);
  bool ConfirmLeave(QWidget* owner, const QString& site);

  void NewDocument();
  bool Stopped() const { return FState->Stopped; }

 private:
  // Shared with each open dialog, so a page closed while its dialog is open
  // leaves the dialog's answer nothing freed to write to.
  struct TState {
    int Shown = 0;
    bool Stopped = false;
    TPageDialogContext Context(QWidget* owner, const QString& site) const { return {owner, site, Shown > 0}; }
    void Note(const TPageDialogResult& result);
  };

  std::shared_ptr<TState> FState = std::make_shared<TState>();
};
