/*
 * Asks the user for group files: one helper sets up the dialog for opening or saving, another runs
 * it and returns the chosen path. An empty string means that nothing was chosen, so callers must
 * check for it. Whether an existing file may be replaced is a separate question, put by
 * ConfirmReplace.
 */
#include "shell/groups_menu/group_dialogs.h"

#include <QFileDialog>
#include <memory>

#include "settings/data_files.h"
#include "settings/language.h"
#include "shell/chrome/confirm_dialog.h"

namespace {
QFileDialog* GroupFileDialog(QWidget* owner, QFileDialog::AcceptMode mode) {
  auto* dialog = new QFileDialog(owner, Language().GetGlobalText(QStringLiteral("KelionGroup")), KelionGroupsFolder());
  dialog->setAcceptMode(mode);
  // A name typed without a suffix gets this one: "work" becomes "work.kgf".
  dialog->setDefaultSuffix(QStringLiteral("kgf"));
  dialog->setNameFilter(Language().GetText(QStringLiteral("MAIN"), QStringLiteral("KelionGroupFilter")));
  // The replace question is ours, asked after the dialog closed.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // Opening accepts only a file that exists, while saving must also allow a new name.
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  return dialog;
}

QString Chosen(QWidget* owner, QFileDialog::AcceptMode mode) {
  // Deletes the dialog on return; as a child of the owner it would otherwise stay until the owner
  // goes.
  const std::unique_ptr<QFileDialog> dialog(GroupFileDialog(owner, mode));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return QString();
  return dialog->selectedFiles().first();
}
}  // namespace

QString TGroupFileDialogs::ChooseFileToSave() { return Chosen(FOwner, QFileDialog::AcceptSave); }

bool TGroupFileDialogs::ConfirmReplace(const QString&) {
  return Confirm(FOwner, QStringLiteral("Varkelion"), QString(),
                 Language().GetGlobalText(QStringLiteral("KelionGroupDuplicate")),
                 Language().GetGlobalText(QStringLiteral("Yes")), Language().GetGlobalText(QStringLiteral("No")),
                 QString())
      .Accepted;
}

QString ChooseKelionGroupFile(QWidget* owner) { return Chosen(owner, QFileDialog::AcceptOpen); }
