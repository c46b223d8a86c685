/*
 * Shows page labels as a modal tick list and returns the chosen rows. Rows are added in the order
 * of the labels and not rearranged here, so a row number is also the index into the caller's list.
 * AskPagesToClose runs the dialog and reads the ticks before it is destroyed.
 */
#include "shell/chrome/close_all_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/language/dialog_buttons.h"
#include "ui/language/widget_translation.h"

TfrmCloseAll::TfrmCloseAll(QWidget* owner, const QStringList& labels) : QDialog(owner), FList(new QListWidget(this)) {
  setObjectName(QStringLiteral("frmCloseAll"));
  setWindowTitle(QStringLiteral("__Caption"));
  FList->setObjectName(QStringLiteral("lstPages"));
  for (const QString& label : labels) {
    auto* item = new QListWidgetItem(label, FList);
    // Without the selectable flag a row can be ticked but not highlighted.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }

  auto* selectAll = new QPushButton(QStringLiteral("__SelectAll"), this);
  selectAll->setObjectName(QStringLiteral("btnSelectAll"));
  auto* deselectAll = new QPushButton(QStringLiteral("__DeselectAll"), this);
  deselectAll->setObjectName(QStringLiteral("btnDeselectAll"));
  connect(selectAll, &QPushButton::clicked, this, [this] { SetAllTicked(true); });
  connect(deselectAll, &QPushButton::clicked, this, [this] { SetAllTicked(false); });

  QDialogButtonBox* buttons = OkCancelButtons(this, "btnOK", "btnCancel", true);

  auto* ticks = new QHBoxLayout;
  ticks->addWidget(selectAll);
  ticks->addWidget(deselectAll);
  ticks->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FList);
  layout->addLayout(ticks);
  layout->addWidget(buttons);
  resize(420, 360);
  // Runs last, when the child widgets, their object names and their caption keys are all in place.
  TranslateForm(this, QStringLiteral("CLOSE_ALL_LIST"));
}

QList<int> TfrmCloseAll::TickedIndexes() const {
  QList<int> ticked;
  for (int row = 0; row < FList->count(); ++row)
    if (FList->item(row)->checkState() == Qt::Checked) ticked.append(row);
  return ticked;
}

void TfrmCloseAll::SetAllTicked(bool ticked) {
  for (int row = 0; row < FList->count(); ++row) FList->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QList<int> AskPagesToClose(QWidget* owner, const QStringList& labels) {
  TfrmCloseAll dialog(owner, labels);
  // OK with nothing ticked also gives an empty list, so callers cannot tell it from Cancel.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.TickedIndexes();
}
