#pragma once

#include "browsing/engine/page_dialogs.h"

// The page dialogs of the program: small modal dialogs owned by the window
// that shows the page. Installed at start with
// SetPageDialogs(std::make_unique<TPageDialogBox>()).
class TPageDialogBox : public TPageDialogs {
 public:
  TPageDialogResult Alert(const TPageDialogContext& context, const QString& message) override;
  TPageDialogResult Confirm(const TPageDialogContext& context, const QString& message) override;
  TPageDialogResult Prompt(const TPageDialogContext& context, const QString& message, QString& text) override;
  bool ConfirmLeave(const TPageDialogContext& context) override;
  QStringList ChooseFiles(const TPageDialogContext& context, TFileChooserMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedTypes) override;
  std::optional<TCredentials> Authenticate(QWidget* owner, const TAuthRequest& request) override;
};
