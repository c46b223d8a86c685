/*
 * Lets the user edit a group's entries as rows of a tree widget, which is the only working copy:
 * the file is read when the dialog opens and written on OK. One edit box serves both adding and
 * changing, and FEditedRow tells the two apart; it is set before the box opens and cleared when it
 * closes. The box's visibility in turn decides which list buttons are enabled. Rows turns the
 * widget back into data for saving.
 */
#include "shell/groups_menu/frm_kelion_group.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "groups/kelion_group.h"
#include "settings/language.h"
#include "shell/groups_menu/group_dialogs.h"
#include "shell/chrome/confirm_dialog.h"
#include "ui/language/widget_translation.h"
#include "util/errors.h"

// Language section: KelionGroups

namespace {
const QString kSection = QStringLiteral("KelionGroups");
// The values are column indexes of the tree and also positions in the text list of
// cmdUrlInsertClick, so the header labels, AddRow and that list must keep this order.
enum TColumn { StickyName, Location, Locked };
// The locked state of a row exists only as this text in its third column; Rows and cmdUpdateClick
// compare with it exactly.
const QString kLockedMark = QStringLiteral("X");

QPushButton* MakeButton(QWidget* parent, const char* name, const char* key) {
  auto* button = new QPushButton(QString::fromLatin1(key), parent);
  button->setObjectName(QString::fromLatin1(name));
  // Buttons in a QDialog are auto-default otherwise and would take Enter when focused; here
  // ShowEditGroup and HideEditGroup choose the default button.
  button->setAutoDefault(false);
  return button;
}
}  // namespace

TfrmKelionGroup::TfrmKelionGroup(QWidget* owner, const QString& fileName) : QDialog(owner), FFileName(fileName) {
  setObjectName(QStringLiteral("frmKelionGroup"));
  BuildForm();
  // Runs after BuildForm, since the widgets with their key texts must exist, and before the label
  // below gets its final text with the file name.
  TranslateForm(this, kSection);
  const QString label = Language().GetText(QStringLiteral("KelionGroups"), QStringLiteral("KelionGroup"));
  lblKelionGroupName->setText(label + QStringLiteral(": ") + QFileInfo(fileName).fileName());
  for (const TGroupRow& row : RowsOfGroup(TKelionGroup(nullptr, fileName).Entries())) AddRow(row);
  // Also sets the first default button, focus and enabled states, so it comes after the rows are
  // in.
  HideEditGroup();
}

void TfrmKelionGroup::BuildForm() {
  setWindowTitle(QStringLiteral("__Caption"));
  auto* column = new QVBoxLayout(this);
  lblKelionGroupName = new QLabel(this);
  lblKelionGroupName->setObjectName(QStringLiteral("lblKelionGroupName"));
  // A file name that contains markup characters is shown literally.
  lblKelionGroupName->setTextFormat(Qt::PlainText);
  column->addWidget(lblKelionGroupName);

  auto* middle = new QHBoxLayout;
  lstSites = new QTreeWidget(this);
  lstSites->setObjectName(QStringLiteral("lstSites"));
  lstSites->setRootIsDecorated(false);
  lstSites->setHeaderLabels({QStringLiteral("__StickyNameColumn"), QStringLiteral("__LocationColumn"),
                             QStringLiteral("__LockedColumn")});
  lstSites->header()->setSectionResizeMode(Location, QHeaderView::Stretch);
  // Without this the narrow locked column would stretch as well and take width from the location.
  lstSites->header()->setStretchLastSection(false);
  lstSites->setMinimumSize(520, 240);
  connect(lstSites, &QTreeWidget::itemSelectionChanged, this, &TfrmKelionGroup::UpdateButtons);
  middle->addWidget(lstSites, 1);

  auto* buttons = new QVBoxLayout;
  cmdInsert = MakeButton(this, "cmdInsert", "~~Insert");
  cmdUpdate = MakeButton(this, "cmdUpdate", "~~Update");
  cmdDelete = MakeButton(this, "cmdDelete", "~~Delete");
  cmdUp = MakeButton(this, "cmdUp", "~~Up");
  cmdDown = MakeButton(this, "cmdDown", "~~Down");
  for (QPushButton* button : {cmdInsert, cmdUpdate, cmdDelete, cmdUp, cmdDown}) buttons->addWidget(button);
  buttons->addStretch();
  middle->addLayout(buttons);
  column->addLayout(middle, 1);
  connect(cmdInsert, &QPushButton::clicked, this, &TfrmKelionGroup::cmdInsertClick);
  connect(cmdUpdate, &QPushButton::clicked, this, &TfrmKelionGroup::cmdUpdateClick);
  connect(cmdDelete, &QPushButton::clicked, this, &TfrmKelionGroup::cmdDeleteClick);
  connect(cmdUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
  connect(cmdDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });

  grpEdit = new QGroupBox(this);
  grpEdit->setObjectName(QStringLiteral("GroupBox1"));
  auto* form = new QFormLayout(grpEdit);
  edtTitle = new QLineEdit(grpEdit);
  edtTitle->setObjectName(QStringLiteral("edtTitle"));
  edtLocation = new QLineEdit(grpEdit);
  edtLocation->setObjectName(QStringLiteral("edtLocation"));
  chkTabLocked = new QCheckBox(QStringLiteral("__TabLocked"), grpEdit);
  chkTabLocked->setObjectName(QStringLiteral("chkTabLocked"));
  auto* titleLabel = new QLabel(QStringLiteral("__Title"), grpEdit);
  titleLabel->setBuddy(edtTitle);
  auto* locationLabel = new QLabel(QStringLiteral("__Location"), grpEdit);
  locationLabel->setBuddy(edtLocation);
  form->addRow(titleLabel, edtTitle);
  form->addRow(locationLabel, edtLocation);
  auto* editButtons = new QHBoxLayout;
  cmdUrlInsert = MakeButton(grpEdit, "cmdUrlInsert", "~~Insert");
  cmdUrlCancel = MakeButton(grpEdit, "cmdUrlCancel", "~~Cancel");
  editButtons->addWidget(chkTabLocked);
  editButtons->addStretch();
  editButtons->addWidget(cmdUrlInsert);
  editButtons->addWidget(cmdUrlCancel);
  form->addRow(editButtons);
  column->addWidget(grpEdit);
  connect(cmdUrlInsert, &QPushButton::clicked, this, &TfrmKelionGroup::cmdUrlInsertClick);
  connect(cmdUrlCancel, &QPushButton::clicked, this, &TfrmKelionGroup::HideEditGroup);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  cmdOk = MakeButton(this, "cmdOk", "~~OK");
  cmdCancel = MakeButton(this, "cmdCancel", "~~Cancel");
  bottom->addWidget(cmdOk);
  bottom->addWidget(cmdCancel);
  column->addLayout(bottom);
  connect(cmdOk, &QPushButton::clicked, this, &TfrmKelionGroup::cmdOkClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Searches nested children too, so the edit box's buttons are found as well; this is why its
// insert button needs a name different from cmdInsert. An unknown name gives null.
QPushButton* TfrmKelionGroup::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void TfrmKelionGroup::AddRow(const TGroupRow& row) {
  auto* item = new QTreeWidgetItem(lstSites, {row.StickyName, row.Location, row.Locked ? kLockedMark : QString()});
  // Rows reads top-level items only, so an entry dropped onto another and made its child would be
  // lost on saving.
  item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
}

QList<TGroupRow> TfrmKelionGroup::Rows() const {
  QList<TGroupRow> rows;
  for (int i = 0; i < lstSites->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = lstSites->topLevelItem(i);
    rows.append({item->text(StickyName), item->text(Location), item->text(Locked) == kLockedMark});
  }
  return rows;
}

// While the edit group is open, the list's own buttons wait; its confirm
// and cancel buttons answer Enter and Esc.
void TfrmKelionGroup::ShowEditGroup(bool inserting) {
  grpEdit->show();
  cmdUrlInsert->setText(Language().GetGlobalText(inserting ? QStringLiteral("Insert") : QStringLiteral("Update")));
  // Deleting must wait in particular, because FEditedRow may point at the selected row. Up and
  // Down are left alone: moving reinserts the same item, so the pointer stays valid.
  for (QPushButton* button : {cmdInsert, cmdUpdate, cmdDelete}) button->setEnabled(false);
  cmdOk->setDefault(false);
  // Enter now confirms the entry instead of saving and closing the whole dialog.
  cmdUrlInsert->setDefault(true);
  edtTitle->setFocus();
}

void TfrmKelionGroup::HideEditGroup() {
  grpEdit->hide();
  FEditedRow = nullptr;
  cmdUrlInsert->setDefault(false);
  cmdOk->setDefault(true);
  lstSites->setFocus();
  // Must follow hide(), because UpdateButtons takes a visible edit box as editing in progress.
  UpdateButtons();
  adjustSize();
}

void TfrmKelionGroup::UpdateButtons() {
  const bool editing = grpEdit->isVisible();
  const bool selected = !lstSites->selectedItems().isEmpty();
  cmdInsert->setEnabled(!editing);
  cmdUpdate->setEnabled(!editing && lstSites->selectedItems().size() == 1);
  cmdDelete->setEnabled(!editing && selected);
  cmdUp->setEnabled(selected);
  cmdDown->setEnabled(selected);
}

void TfrmKelionGroup::cmdInsertClick() {
  // Null makes cmdUrlInsertClick append a new row instead of changing one.
  FEditedRow = nullptr;
  edtTitle->clear();
  edtLocation->clear();
  chkTabLocked->setChecked(false);
  ShowEditGroup(true);
}

void TfrmKelionGroup::cmdUpdateClick() {
  const QList<QTreeWidgetItem*> selected = lstSites->selectedItems();
  if (selected.size() != 1) return;
  FEditedRow = selected.first();
  edtTitle->setText(FEditedRow->text(StickyName));
  edtLocation->setText(FEditedRow->text(Location));
  chkTabLocked->setChecked(FEditedRow->text(Locked) == kLockedMark);
  ShowEditGroup(false);
}

// A row needs a location; the sticky name may stay empty. Only the name is
// trimmed: the location is kept as typed.
void TfrmKelionGroup::cmdUrlInsertClick() {
  edtTitle->setText(edtTitle->text().trimmed());
  // The box stays open with what was typed, so the user can add the location or cancel.
  if (edtLocation->text().isEmpty()) return;
  const QStringList texts = {edtTitle->text(), edtLocation->text(),
                             chkTabLocked->isChecked() ? kLockedMark : QString()};
  if (FEditedRow) {
    // Writes into the existing item, so the row keeps its place and selection.
    for (int column = StickyName; column <= Locked; ++column) FEditedRow->setText(column, texts[column]);
  } else {
    AddRow({texts[StickyName], texts[Location], chkTabLocked->isChecked()});
    lstSites->scrollToItem(lstSites->topLevelItem(lstSites->topLevelItemCount() - 1));
  }
  HideEditGroup();
}

// Deleting a tree item also takes it out of the tree, and selectedItems returns a list of its own,
// so the loop is not disturbed.
void TfrmKelionGroup::cmdDeleteClick() { qDeleteAll(lstSites->selectedItems()); }

void TfrmKelionGroup::MoveSelected(int step) {
  QTreeWidgetItem* item = lstSites->currentItem();
  // The current item can be unselected, and then there is nothing to move.
  if (!item || !item->isSelected()) return;
  const int from = lstSites->indexOfTopLevelItem(item);
  const int to = from + step;
  // With five rows, row 0 moved up gives -1 and row 4 moved down gives 5; both leave the list
  // unchanged.
  if (to < 0 || to >= lstSites->topLevelItemCount()) return;
  lstSites->takeTopLevelItem(from);
  // The target index holds in both directions although the row was taken out first: moving A down
  // in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
  lstSites->insertTopLevelItem(to, item);
  // Taking the item out lost its selection; selecting it again lets repeated clicks move the same
  // row.
  lstSites->setCurrentItem(item);
  lstSites->scrollToItem(item);
}

// The group is read again, so that its other sections stay, and refilled
// from the rows in their order.
void TfrmKelionGroup::cmdOkClick() {
  try {
    // A file removed meanwhile is asked for again.
    TGroupFileDialogs dialogs(this);
    TKelionGroup group(&dialogs, FFileName);
    FillGroupFromRows(group, Rows());
    // If saving reports false, the dialog stays open with the rows intact, as it does after an
    // error below; accept() is reached only after a successful save.
    if (!group.Save()) return;
  } catch (const EVarkelionError& error) {
    ShowError(this, error.Message());
    return;
  }
  accept();
}
