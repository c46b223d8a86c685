#pragma once

#include <QDialog>
#include <optional>

#include "browsing/engine/page_dialogs.h"

class QLineEdit;

// Asks for the user name and password a site or proxy wants, naming it and
// the realm it gave.
class TSignInDialog : public QDialog {
  Q_OBJECT

 public:
  TSignInDialog(const TAuthRequest& request, QWidget* owner);
  ~TSignInDialog() override;

  // What was typed, taken out of the fields so that the password stays in
  // one place only; nothing when the dialog was cancelled.
  std::optional<TCredentials> TakeCredentials();

 private:
  QString Prompt(const TAuthRequest& request) const;

  QLineEdit* FUser;
  QLineEdit* FPassword;
};
