#include "ui/page_dialogs/page_dialog_box.h"

#include "ui/page_dialogs/file_chooser.h"
#include "ui/page_dialogs/page_message_dialog.h"
#include "ui/page_dialogs/sign_in_dialog.h"

namespace {
TPageDialogResult Show(TPageMessageDialog& dialog) {
  dialog.exec();
  return dialog.Result();
}
}  // namespace

TPageDialogResult TPageDialogBox::Alert(const TPageDialogContext& context, const QString& message) {
  TPageMessageDialog dialog(TPageMessageDialog::TKind::Alert, context, message);
  return Show(dialog);
}

TPageDialogResult TPageDialogBox::Confirm(const TPageDialogContext& context, const QString& message) {
  TPageMessageDialog dialog(TPageMessageDialog::TKind::Confirm, context, message);
  return Show(dialog);
}

TPageDialogResult TPageDialogBox::Prompt(const TPageDialogContext& context, const QString& message, QString& text) {
  TPageMessageDialog dialog(TPageMessageDialog::TKind::Prompt, context, message, text);
  const TPageDialogResult result = Show(dialog);
  if (result.Accepted) text = dialog.Text();
  return result;
}

bool TPageDialogBox::ConfirmLeave(const TPageDialogContext& context) {
  TPageMessageDialog dialog(TPageMessageDialog::TKind::Leave, context, {});
  return Show(dialog).Accepted;
}

QStringList TPageDialogBox::ChooseFiles(const TPageDialogContext& context, TFileChooserMode mode,
                                        const QStringList& oldFiles, const QStringList& acceptedTypes) {
  return ChooseFilesForPage(context, mode, oldFiles, acceptedTypes);
}

std::optional<TCredentials> TPageDialogBox::Authenticate(QWidget* owner, const TAuthRequest& request) {
  TSignInDialog dialog(request, owner);
  dialog.exec();
  return dialog.TakeCredentials();
}
