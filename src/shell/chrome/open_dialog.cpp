/*
 * Asks for an address or local file to open. AskOpen runs the dialog modally and turns its state
 * into a TOpenResult. The constructor gives the widgets language keys as texts and has
 * TranslateForm replace them once all exist. Every change of the address text, typed or set by
 * Browse, goes through UpdateOk, which keeps OK disabled while the text is blank.
 */
#include "shell/chrome/open_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "settings/language.h"
#include "ui/language/dialog_buttons.h"
#include "ui/language/widget_translation.h"

TfrmOpen::TfrmOpen(QWidget* owner, const QStringList& history, bool newTabPreset)
    : QDialog(owner), FAddress(new QComboBox(this)), FNewTab(new QCheckBox(QStringLiteral("__NewTab"), this)) {
  setObjectName(QStringLiteral("frmOpen"));
  setWindowTitle(QStringLiteral("__Caption"));
  auto* prompt = new QLabel(QStringLiteral("__Prompt"), this);
  prompt->setWordWrap(true);

  FAddress->setObjectName(QStringLiteral("cboAddress"));
  FAddress->setEditable(true);
  // Without this, pressing Enter would add the typed text to the list.
  FAddress->setInsertPolicy(QComboBox::NoInsert);
  FAddress->addItems(history);
  // Adding items to an empty box selects the first one; -1 makes the dialog open with an empty
  // address.
  FAddress->setCurrentIndex(-1);
  FAddress->setMinimumWidth(360);
  FNewTab->setObjectName(QStringLiteral("chkNewTab"));
  FNewTab->setChecked(newTabPreset);

  auto* browse = new QPushButton(QStringLiteral("__Browse"), this);
  browse->setObjectName(QStringLiteral("btnBrowse"));
  connect(browse, &QPushButton::clicked, this, &TfrmOpen::Browse);

  QDialogButtonBox* buttons = OkCancelButtons(this, "btnOK", "btnCancel", true);
  // The name must match the one given to OkCancelButtons, as UpdateOk uses FOk without a null
  // check.
  FOk = buttons->findChild<QPushButton*>(QStringLiteral("btnOK"));
  connect(FAddress, &QComboBox::editTextChanged, this, &TfrmOpen::UpdateOk);

  auto* layout = new QGridLayout(this);
  layout->addWidget(prompt, 0, 0, 1, 2);
  layout->addWidget(FAddress, 1, 0);
  layout->addWidget(browse, 1, 1);
  layout->addWidget(FNewTab, 2, 0, 1, 2);
  layout->addWidget(buttons, 3, 0, 1, 2);
  TranslateForm(this, QStringLiteral("OPEN"));
  // The signal was connected after the box was filled, so the first state of OK has to be set by
  // hand.
  UpdateOk();
}

QString TfrmOpen::Text() const { return FAddress->currentText(); }

bool TfrmOpen::NewTab() const { return FNewTab->isChecked(); }

void TfrmOpen::Browse() {
  const TStringLoader& language = Language();
  const QString path = QFileDialog::getOpenFileName(this, language.GetText("OPEN", "BrowseTitle"), QString(),
                                                    language.GetText("OPEN", "BrowseFilter"));
  // Cancelling the file dialog gives an empty path, and the text already typed is kept.
  if (!path.isEmpty()) FAddress->setEditText(path);
}

// Spaces alone do not count, in line with the trimming in AskOpen.
void TfrmOpen::UpdateOk() { FOk->setEnabled(!Text().trimmed().isEmpty()); }

TOpenResult AskOpen(QWidget* owner, const QStringList& history, bool newTabPreset) {
  TfrmOpen dialog(owner, history, newTabPreset);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // The text is dropped on cancel, but the check box is still reported.
  return {accepted, accepted ? dialog.Text().trimmed() : QString(), dialog.NewTab()};
}
