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
  void NewDocument() {
    FSession.NewDocument();
    FLeaveGranted = false;
  }
  // Runs before each dialog the page is about to show.
  void SetBeforeDialog(std::function<void()> announce) { FBeforeDialog = std::move(announce); }
  // Run before the page's leave question is put and after it, with the
  // answer (true: leave).
  void SetLeaveQuestionObserver(std::function<void()> asking, std::function<void(bool leave)> answered) {
    FLeaveAsking = std::move(asking);
    FLeaveAnswered = std::move(answered);
  }
  // One of the page's dialogs waits for the person.
  bool DialogOpen() const { return FOpenDialogs > 0; }
  // The person has agreed to leave this document already: its next leave
  // question is answered "leave" without asking again.
  void GrantLeave() { FLeaveGranted = true; }

 private:
  // Counts a dialog as open for as long as it lives.
  class TOpenDialog {
   public:
    explicit TOpenDialog(int& count) : FCount(count) { ++FCount; }
    ~TOpenDialog() { --FCount; }
    TOpenDialog(const TOpenDialog&) = delete;
    TOpenDialog& operator=(const TOpenDialog&) = delete;

   private:
    int& FCount;
  };

  QWidget* Owner() const;
  void AnnounceDialog() const;
  bool ConfirmLeave(const QUrl& origin);
  void Authenticate(QAuthenticator* authenticator, const TAuthRequest& request);

  QWebEnginePage& FPage;
  TPageDialogSession FSession;
  std::function<void()> FBeforeDialog;
  std::function<void()> FLeaveAsking;
  std::function<void(bool)> FLeaveAnswered;
  bool FLeaveGranted = false;
  int FOpenDialogs = 0;
};
