#include "ui/language/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* OkCancelButtons(QDialog* dialog, const char* okName, const char* cancelName, bool okIsDefault) {
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral("~~OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QString::fromLatin1(okName));
  if (okIsDefault) ok->setDefault(true);
  buttons->addButton(QStringLiteral("~~Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QString::fromLatin1(cancelName));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}
