#include "ui/search_engines/search_engine_dialog.h"

#include <QCollator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/error_boundary.h"
#include "settings/language.h"
#include "settings/list_file.h"

namespace {
QPushButton* Button(const char* objectName, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAutoDefault(false);
  return button;
}
}  // namespace

TfrmSearchEngine::TfrmSearchEngine(TSearchListMode mode, QWidget* parent) : QDialog(parent), FMode(mode) {
  setObjectName(QStringLiteral("frmSearchEngine"));
  setWindowTitle(Language().GetText(SearchListSection(mode), SearchListCaptionKey(mode)));
  BuildLayout();
  LoadRows();
  ShowEditGroup(false);
  UpdateButtons();
}

void TfrmSearchEngine::BuildLayout() {
  const TStringLoader& texts = Language();
  const QString section = SearchListSection(FMode);
  auto* column = new QVBoxLayout(this);

  auto* row = new QHBoxLayout;
  lstEngines = new QTreeWidget(this);
  lstEngines->setObjectName(QStringLiteral("lstEngines"));
  lstEngines->setColumnCount(2);
  lstEngines->setHeaderLabels({texts.GetText(section, "TitleColumn"), texts.GetText(section, "LocationColumn")});
  lstEngines->setRootIsDecorated(false);
  lstEngines->setSelectionMode(QAbstractItemView::SingleSelection);
  lstEngines->setUniformRowHeights(true);
  lstEngines->header()->setStretchLastSection(true);
  lstEngines->setColumnWidth(0, 180);
  lstEngines->setMinimumSize(520, 260);
  row->addWidget(lstEngines, 1);

  auto* buttons = new QVBoxLayout;
  cmdInsert = Button("cmdInsert", texts.GetGlobalText("Insert"), this);
  cmdUpdate = Button("cmdUpdate", texts.GetGlobalText("Update"), this);
  cmdDelete = Button("cmdDelete", texts.GetGlobalText("Delete"), this);
  cmdUp = Button("cmdUp", texts.GetGlobalText("Up"), this);
  cmdDown = Button("cmdDown", texts.GetGlobalText("Down"), this);
  cmdSort = Button("cmdSort", texts.GetGlobalText("Sort"), this);
  for (QPushButton* button : {cmdInsert, cmdUpdate, cmdDelete, cmdUp, cmdDown, cmdSort}) buttons->addWidget(button);
  buttons->addStretch(1);
  cmdOk = Button("cmdOk", texts.GetGlobalText("OK"), this);
  cmdCancel = Button("cmdCancel", texts.GetGlobalText("Cancel"), this);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  row->addLayout(buttons);
  column->addLayout(row, 1);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* fields = new QGridLayout(GroupBox1);
  edtTitle = new QLineEdit(GroupBox1);
  edtTitle->setObjectName(QStringLiteral("edtTitle"));
  edtLocation = new QLineEdit(GroupBox1);
  edtLocation->setObjectName(QStringLiteral("edtLocation"));
  const auto label = [this, &texts, &section](const char* key, QLineEdit* field, int row, QGridLayout* grid) {
    auto* caption = new QLabel(texts.GetText(section, key), GroupBox1);
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
  };
  label("TitleLabel", edtTitle, 0, fields);
  label("LocationLabel", edtLocation, 1, fields);
  auto* groupButtons = new QHBoxLayout;
  groupButtons->addStretch(1);
  cmdUrlInsert = Button("cmdUrlInsert", texts.GetGlobalText("Insert"), GroupBox1);
  cmdUrlCancel = Button("cmdUrlCancel", texts.GetGlobalText("Cancel"), GroupBox1);
  groupButtons->addWidget(cmdUrlInsert);
  groupButtons->addWidget(cmdUrlCancel);
  fields->addLayout(groupButtons, 2, 0, 1, 2);
  column->addWidget(GroupBox1);

  connect(lstEngines, &QTreeWidget::itemSelectionChanged, this, &TfrmSearchEngine::UpdateButtons);
  connect(lstEngines, &QTreeWidget::itemDoubleClicked, this, &TfrmSearchEngine::cmdUpdateClick);
  connect(cmdInsert, &QPushButton::clicked, this, &TfrmSearchEngine::cmdInsertClick);
  connect(cmdUpdate, &QPushButton::clicked, this, &TfrmSearchEngine::cmdUpdateClick);
  connect(cmdDelete, &QPushButton::clicked, this, &TfrmSearchEngine::cmdDeleteClick);
  connect(cmdUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
  connect(cmdDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
  connect(cmdSort, &QPushButton::clicked, this, &TfrmSearchEngine::cmdSortClick);
  connect(cmdUrlInsert, &QPushButton::clicked, this, &TfrmSearchEngine::cmdUrlInsertClick);
  connect(cmdUrlCancel, &QPushButton::clicked, this, &TfrmSearchEngine::cmdUrlCancelClick);
  connect(cmdOk, &QPushButton::clicked, this, &TfrmSearchEngine::cmdOkClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSearchEngine::LoadRows() {
  for (const QString& line : LoadSearchList(FMode)) {
    if (line.isEmpty()) continue;
    new QTreeWidgetItem(lstEngines, {TNameValueList::NameOf(line), TNameValueList::ValueIn(line)});
  }
}

QStringList TfrmSearchEngine::Lines() const {
  QList<QPair<QString, QString>> rows;
  for (int i = 0; i < lstEngines->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = lstEngines->topLevelItem(i);
    rows.append({row->text(0), row->text(1)});
  }
  return SearchListLines(rows);
}

QTreeWidgetItem* TfrmSearchEngine::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = lstEngines->selectedItems();
  return selected.size() == 1 ? selected.first() : nullptr;
}

void TfrmSearchEngine::UpdateButtons() {
  const bool editing = GroupBox1->isVisible();
  const bool selected = SelectedRow() != nullptr;
  cmdInsert->setEnabled(!editing);
  for (QPushButton* button : {cmdUpdate, cmdDelete, cmdUp, cmdDown}) button->setEnabled(!editing && selected);
  cmdSort->setEnabled(!editing);
}

// The edit group shows while an entry is inserted or updated; its buttons
// then answer Enter and Esc instead of OK and Cancel.
void TfrmSearchEngine::ShowEditGroup(bool show) {
  GroupBox1->setVisible(show);
  cmdUrlInsert->setDefault(show);
  cmdOk->setDefault(!show);
  UpdateButtons();
  adjustSize();
}

void TfrmSearchEngine::cmdInsertClick() {
  FInserting = true;
  FUpdatedRow = nullptr;
  edtTitle->clear();
  edtLocation->clear();
  cmdUrlInsert->setText(Language().GetGlobalText("Insert"));
  ShowEditGroup(true);
  edtTitle->setFocus();
}

void TfrmSearchEngine::cmdUpdateClick() {
  QTreeWidgetItem* row = SelectedRow();
  if (!row || GroupBox1->isVisible()) return;
  FInserting = false;
  FUpdatedRow = row;
  edtTitle->setText(row->text(0));
  edtLocation->setText(row->text(1));
  cmdUrlInsert->setText(Language().GetGlobalText("Update"));
  ShowEditGroup(true);
  edtTitle->setFocus();
}

void TfrmSearchEngine::cmdUrlInsertClick() {
  edtTitle->setText(edtTitle->text().trimmed());
  edtLocation->setText(edtLocation->text().trimmed());
  if (!AcceptsSearchListEntry(FMode, edtTitle->text(), edtLocation->text())) return;
  if (FInserting) {
    auto* row = new QTreeWidgetItem(lstEngines, {edtTitle->text(), edtLocation->text()});
    lstEngines->scrollToItem(row);
  } else if (FUpdatedRow) {
    FUpdatedRow->setText(0, edtTitle->text());
    FUpdatedRow->setText(1, edtLocation->text());
  }
  cmdUrlCancelClick();
}

void TfrmSearchEngine::cmdUrlCancelClick() {
  FUpdatedRow = nullptr;
  ShowEditGroup(false);
  lstEngines->setFocus();
}

void TfrmSearchEngine::cmdDeleteClick() { delete SelectedRow(); }

void TfrmSearchEngine::MoveSelected(int step) {
  QTreeWidgetItem* row = SelectedRow();
  if (!row) return;
  const int from = lstEngines->indexOfTopLevelItem(row);
  const int to = from + step;
  if (to < 0 || to >= lstEngines->topLevelItemCount()) return;
  lstEngines->takeTopLevelItem(from);
  lstEngines->insertTopLevelItem(to, row);
  lstEngines->setCurrentItem(row);
  row->setSelected(true);
  lstEngines->scrollToItem(row);
}

// Sorted once, by title in the desktop's text order; later rows are added
// at the end again.
void TfrmSearchEngine::cmdSortClick() {
  QList<QTreeWidgetItem*> rows;
  while (lstEngines->topLevelItemCount() > 0) rows.append(lstEngines->takeTopLevelItem(0));
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    return collator.compare(a->text(0), b->text(0)) < 0;
  });
  lstEngines->addTopLevelItems(rows);
}

// A list that cannot be saved is reported and the window stays open, so
// the rows are not lost.
void TfrmSearchEngine::cmdOkClick() {
  RunReportingErrors([this] {
    SaveSearchList(FMode, Lines());
    accept();
  });
}

// Esc while an entry is edited closes only the edit group.
void TfrmSearchEngine::reject() {
  if (GroupBox1->isVisible()) return cmdUrlCancelClick();
  QDialog::reject();
}

bool EditSearchList(TSearchListMode mode, QWidget* parent) {
  TfrmSearchEngine editor(mode, parent);
  return editor.exec() == QDialog::Accepted;
}
