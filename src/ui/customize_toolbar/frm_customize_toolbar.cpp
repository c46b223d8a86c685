/*
 * Edits a toolbar layout by moving rows between two lists. A row carries its button's id under
 * Qt::UserRole, and MakeRow looks up the text and icon, so the lists are the working state and
 * ChosenLayout reads the result back from them. The layout passed in is left unchanged. OK and
 * Reset both close through Finish, which records which of them it was.
 */
#include "ui/customize_toolbar/frm_customize_toolbar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/language.h"
#include "ui/language/widget_translation.h"

// Language section: CUSTOMIZE_TOOLBAR

namespace {
constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 24;

int IdOf(const QListWidgetItem* item) { return item->data(Qt::UserRole).toInt(); }

QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  // A push button in a dialog is auto-default and would take Enter while it has the focus; with
  // this off, Enter stays with cmdClose, the default button.
  button->setAutoDefault(false);
  return button;
}

QListWidget* MakeList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}
}  // namespace

TfrmCustomizeToolbar::TfrmCustomizeToolbar(QWidget* owner, const TToolbarLayout& layout,
                                           const QList<TCustomizeButton>& buttons, bool smallIcons)
    : QDialog(owner), FButtons(buttons) {
  setObjectName(QStringLiteral("frmCustomizeToolbar"));
  setWindowTitle(QStringLiteral("__Caption"));
  lvAvailable = MakeList("lvAvailable", this);
  lvCurrent = MakeList("lvCurrent", this);
  chkUseSmallIcons = new QCheckBox(QStringLiteral("__UseSmallIcons"), this);
  chkUseSmallIcons->setObjectName(QStringLiteral("chkUseSmallIcons"));
  chkUseSmallIcons->setChecked(smallIcons);

  // Added before the layout is read, so the divider is at row 0 even when the layout has none.
  lvAvailable->addItem(MakeRow(kLayoutDivider));
  for (const TToolbarPosition& item : layout) {
    // Row 0 already stands for the divider, so a hidden one in the layout would only repeat it.
    if (!item.Visible && item.Id == kLayoutDivider) continue;
    (item.Visible ? lvCurrent : lvAvailable)->addItem(MakeRow(item.Id));
  }
  // Called directly because the box was checked before its toggled signal was connected.
  ShowIcons(smallIcons);

  QPushButton* add = MakeButton("cmdAdd", "__Add", this);
  QPushButton* remove = MakeButton("cmdRemove", "__Remove", this);
  QPushButton* up = MakeButton("spdUp", "__Up", this);
  QPushButton* down = MakeButton("spdDown", "__Down", this);
  QPushButton* ok = MakeButton("cmdClose", "__OK", this);
  ok->setDefault(true);
  QPushButton* reset = MakeButton("cmdReset", "__Reset", this);
  QPushButton* cancel = MakeButton("cmdCancel", "__Cancel", this);
  connect(add, &QPushButton::clicked, this, &TfrmCustomizeToolbar::cmdAddClick);
  connect(remove, &QPushButton::clicked, this, &TfrmCustomizeToolbar::cmdRemoveClick);
  connect(up, &QPushButton::clicked, this, &TfrmCustomizeToolbar::spdUpClick);
  connect(down, &QPushButton::clicked, this, &TfrmCustomizeToolbar::spdDownClick);
  // The double-clicked row is already the current row when this signal comes, so the button
  // handlers can be used as they are.
  connect(lvAvailable, &QListWidget::itemDoubleClicked, this, &TfrmCustomizeToolbar::cmdAddClick);
  connect(lvCurrent, &QListWidget::itemDoubleClicked, this, &TfrmCustomizeToolbar::cmdRemoveClick);
  connect(chkUseSmallIcons, &QCheckBox::toggled, this, &TfrmCustomizeToolbar::ShowIcons);
  connect(ok, &QPushButton::clicked, this, [this] { Finish(TResult::Ok); });
  connect(reset, &QPushButton::clicked, this, [this] { Finish(TResult::Reset); });
  // Rejecting leaves FResult at its initial Cancel, as Esc and the title bar do.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* middle = new QVBoxLayout;
  middle->addStretch();
  middle->addWidget(add);
  middle->addWidget(remove);
  middle->addStretch();
  auto* side = new QVBoxLayout;
  for (QPushButton* button : {ok, reset, cancel}) side->addWidget(button);
  side->addSpacing(24);
  side->addWidget(up);
  side->addWidget(down);
  side->addStretch();

  auto* availableLabel = new QLabel(QStringLiteral("__AvailableBtns"), this);
  availableLabel->setBuddy(lvAvailable);
  auto* currentLabel = new QLabel(QStringLiteral("__CurrentBtns"), this);
  currentLabel->setBuddy(lvCurrent);
  auto* grid = new QGridLayout(this);
  grid->addWidget(availableLabel, 0, 0);
  grid->addWidget(currentLabel, 0, 2);
  grid->addWidget(lvAvailable, 1, 0);
  grid->addLayout(middle, 1, 1);
  grid->addWidget(lvCurrent, 1, 2);
  grid->addLayout(side, 1, 3);
  grid->addWidget(chkUseSmallIcons, 2, 0, 1, 3);
  resize(640, 420);
  TranslateForm(this, QStringLiteral("CUSTOMIZE_TOOLBAR"));
}

// The row is made without a list; the list it is put into takes ownership. An id that FButtons
// does not know gives a blank row that still keeps its id, so ChosenLayout does not lose it.
QListWidgetItem* TfrmCustomizeToolbar::MakeRow(int id) const {
  auto* row = new QListWidgetItem;
  row->setData(Qt::UserRole, id);
  if (id == kLayoutDivider) {
    row->setText(Language().GetText(QStringLiteral("CUSTOMIZE_TOOLBAR"), QStringLiteral("Separator")));
    return row;
  }
  for (const TCustomizeButton& button : FButtons) {
    if (button.Id != id) continue;
    row->setText(button.Name);
    row->setIcon(button.Icon);
  }
  return row;
}

bool TfrmCustomizeToolbar::SmallIcons() const { return chkUseSmallIcons->isChecked(); }

// With 5, divider, 7 in current and divider, 9 in available, the result is 5, divider and 7
// visible, then 9 hidden. The available divider is left out because it is a source of dividers,
// not a position.
TToolbarLayout TfrmCustomizeToolbar::ChosenLayout() const {
  TToolbarLayout layout;
  for (int row = 0; row < lvCurrent->count(); ++row) layout.append({IdOf(lvCurrent->item(row)), true});
  for (int row = 0; row < lvAvailable->count(); ++row)
    if (IdOf(lvAvailable->item(row)) != kLayoutDivider) layout.append({IdOf(lvAvailable->item(row)), false});
  return layout;
}

// The chosen row goes after the selected current row; a divider stays
// available for the next one.
void TfrmCustomizeToolbar::cmdAddClick() {
  const int from = lvAvailable->currentRow();
  if (from < 0) return;
  const int id = IdOf(lvAvailable->item(from));
  // With four current rows and row 1 selected, the new row goes to 2; with none selected it goes
  // to 4, the end. It then becomes the current row, so repeated adds keep their order.
  const int to = lvCurrent->currentRow() < 0 ? lvCurrent->count() : lvCurrent->currentRow() + 1;
  QListWidgetItem* copy = MakeRow(id);
  lvCurrent->insertItem(to, copy);
  lvCurrent->setCurrentRow(to);
  lvCurrent->scrollToItem(copy);
  if (id != kLayoutDivider) {
    // takeItem gives up the list's ownership, so the row must be deleted here. The next button
    // moves into the same index; after the last of five rows, index 4, is taken, qMin selects 3.
    delete lvAvailable->takeItem(from);
    lvAvailable->setCurrentRow(qMin(from, lvAvailable->count() - 1));
  } else if (from + 1 < lvAvailable->count()) {
    lvAvailable->setCurrentRow(from + 1);
  }
}

// A removed button goes back to the available rows; a removed divider is
// dropped.
void TfrmCustomizeToolbar::cmdRemoveClick() {
  const int from = lvCurrent->currentRow();
  if (from < 0) return;
  const int id = IdOf(lvCurrent->item(from));
  if (id != kLayoutDivider) {
    // The divider keeps row 0 of the available list, so this index is at least 1 and the button
    // lands below it.
    const int to = lvAvailable->currentRow() < 0 ? lvAvailable->count() : lvAvailable->currentRow() + 1;
    lvAvailable->insertItem(to, MakeRow(id));
    lvAvailable->setCurrentRow(to);
  }
  delete lvCurrent->takeItem(from);
  if (lvCurrent->count() > 0) lvCurrent->setCurrentRow(qMin(from, lvCurrent->count() - 1));
}

void TfrmCustomizeToolbar::spdUpClick() { MoveCurrent(-1); }

void TfrmCustomizeToolbar::spdDownClick() { MoveCurrent(1); }

void TfrmCustomizeToolbar::MoveCurrent(int step) {
  const int from = lvCurrent->currentRow();
  const int to = from + step;
  // The test on from is needed by itself: with no selection, from is -1 and a step of 1 gives 0,
  // which looks like a valid target.
  if (from < 0 || to < 0 || to >= lvCurrent->count()) return;
  // The row is taken out before it is inserted, so the target index counts in the shortened list.
  // Moving A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
  lvCurrent->insertItem(to, lvCurrent->takeItem(from));
  lvCurrent->setCurrentRow(to);
}

void TfrmCustomizeToolbar::ShowIcons(bool small) {
  const int size = small ? kSmallIcon : kLargeIcon;
  lvAvailable->setIconSize(QSize(size, size));
  lvCurrent->setIconSize(QSize(size, size));
}

void TfrmCustomizeToolbar::Finish(TResult result) {
  // Set before accept, which ends the dialog, so whoever is told of the closing already finds the
  // right result.
  FResult = result;
  accept();
}
