#pragma once

#include <QWebEnginePage>
#include <functional>

#include "browsing/engine/page_dialogs.h"

class QAuthenticator;

// Answers a page's dialogs and sign-in requests through the installed
// TPageDialogs, each dialog owned by the window that shows the page.
class TQtPageDialogHooks {
 public:
  explicit TQtPageDialogHooks(QWebEnginePage& page);

  void Alert(const QUrl& origin, const QString& message);
  // Also asked when the page wants to confirm it may be left.
  bool Confirm(const QUrl& origin, const QString& message);
  bool Prompt(const QUrl& origin, const QString& message, const QString& defaultValue, QString* result);
  QStringList ChooseFiles(QWebEnginePage::FileSelectionMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedTypes);

  // The page shows another document: its dialogs are allowed again.
  void NewDocument() { FSession.NewDocument(); }
  // Runs before each dialog the page is about to show.
  void SetBeforeDialog(std::function<void()> announce) { FBeforeDialog = std::move(announce); }

 private:
  QWidget* Owner() const;
  void AnnounceDialog() const;
  void Authenticate(QAuthenticator* authenticator, const TAuthRequest& request);

  QWebEnginePage& FPage;
  TPageDialogSession FSession;
  std::function<void()> FBeforeDialog;
};
