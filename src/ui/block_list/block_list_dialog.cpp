/*
 * Edits a copy of one of two lists and hands it back through State(). Entries from the
 * constructor, the text field and file import all pass through AddEntry. FListed mirrors the list
 * widget so that duplicates are found without scanning it; whatever adds or removes a row must
 * change both. The mode picks the language section and the extra controls, and those of the other
 * mode stay null. FChanged covers the entries, not the check boxes.
 */
#include "ui/block_list/block_list_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "browsing/blocking/rule_import.h"
#include "settings/language.h"
#include "ui/language/dialog_buttons.h"
#include "ui/language/widget_translation.h"
#include "util/text_codec.h"

// Language section: URL_BLOCKING
// Language section: POPUPKELION

namespace {
QString SectionOf(TBlockListMode mode) {
  return mode == TBlockListMode::AddressBlocking ? QStringLiteral("URL_BLOCKING") : QStringLiteral("POPUPKELION");
}
}  // namespace

TfrmBlockList::TfrmBlockList(QWidget* owner, TBlockListMode mode, const TBlockListState& state)
    : QDialog(owner), FMode(mode), FSection(SectionOf(mode)) {
  setObjectName(QStringLiteral("frmBlockList"));
  setWindowTitle(QStringLiteral("__Caption"));
  chkUse = new QCheckBox(QStringLiteral("__Use"), this);
  chkUse->setObjectName(QStringLiteral("chkUse"));
  chkUse->setChecked(state.Use);
  auto* prompt = new QLabel(QStringLiteral("__ListPrompt"), this);
  prompt->setWordWrap(true);
  edtUrl = new QLineEdit(this);
  edtUrl->setObjectName(QStringLiteral("edtUrl"));
  lstUrl = new QListWidget(this);
  lstUrl->setObjectName(QStringLiteral("lstUrl"));
  lstUrl->setSortingEnabled(true);
  lstUrl->setMinimumSize(420, 260);
  for (const QString& entry : state.Entries) AddEntry(entry);
  // AddEntry set the flag while the list was filled; the starting entries do not count as an edit.
  FChanged = false;
  btnInsertUrl = new QPushButton(QStringLiteral("~~Insert"), this);
  btnInsertUrl->setObjectName(QStringLiteral("btnInsertUrl"));
  btnDeleteUrl = new QPushButton(QStringLiteral("~~Delete"), this);
  btnDeleteUrl->setObjectName(QStringLiteral("btnDeleteUrl"));
  connect(btnInsertUrl, &QPushButton::clicked, this, &TfrmBlockList::Insert);
  // Enter in the field inserts its text; elsewhere it is the dialog's OK.
  edtUrl->installEventFilter(this);
  connect(btnDeleteUrl, &QPushButton::clicked, this, &TfrmBlockList::Delete);
  lblBlockCount = new QLabel(this);
  lblBlockCount->setObjectName(QStringLiteral("lblBlockCount"));

  auto* layout = new QGridLayout(this);
  layout->addWidget(chkUse, 0, 0, 1, 2);
  layout->addWidget(prompt, 1, 0, 1, 2);
  layout->addWidget(edtUrl, 2, 0);
  layout->addWidget(btnInsertUrl, 2, 1);
  layout->addWidget(lstUrl, 3, 0, 3, 1);
  layout->addWidget(btnDeleteUrl, 3, 1);
  // The list spans rows 3 to 5 beside its buttons, so free rows start at 6. In popup mode the
  // switches take 6 and 7, the count 8 and the buttons 9; in address mode the count takes 6 and
  // the buttons 7.
  int row = 6;
  if (mode == TBlockListMode::AddressBlocking) {
    btnImport = new QPushButton(QStringLiteral("__Import"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    connect(btnImport, &QPushButton::clicked, this, &TfrmBlockList::Import);
    layout->addWidget(btnImport, 4, 1);
  } else {
    chkBlockUnrequested = new QCheckBox(QStringLiteral("__BlockUnrequested"), this);
    chkBlockUnrequested->setObjectName(QStringLiteral("chkBlockUnrequested"));
    chkBlockUnrequested->setChecked(state.BlockUnrequested);
    chkBlockPlaySound = new QCheckBox(QStringLiteral("__BlockPlaySound"), this);
    chkBlockPlaySound->setObjectName(QStringLiteral("chkBlockPlaySound"));
    chkBlockPlaySound->setChecked(state.BlockPlaySound);
    layout->addWidget(chkBlockUnrequested, row++, 0, 1, 2);
    layout->addWidget(chkBlockPlaySound, row++, 0, 1, 2);
  }
  layout->addWidget(lblBlockCount, row++, 0, 1, 2);
  QDialogButtonBox* buttons = OkCancelButtons(this, "cmdOK", "cmdCancel", false);
  layout->addWidget(buttons, row, 0, 1, 2);
  // The captions so far are text keys, so this comes after the last control is built. The count
  // text needs a number and is filled in afterwards.
  TranslateForm(this, FSection);
  lblBlockCount->setText(Text(QStringLiteral("CountLabel")).arg(state.BlockedTotal));
}

bool TfrmBlockList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtUrl && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Enter is the keypad's key. Returning true ends the event here; otherwise the dialog
    // would get it too and press its default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Insert();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QString TfrmBlockList::Text(const QString& key) const { return Language().GetText(FSection, key); }

TBlockListState TfrmBlockList::State() const {
  TBlockListState state;
  state.Use = chkUse->isChecked();
  // A switch that was not built, as in address mode, reads as false. BlockedTotal is not copied
  // back and keeps its 0.
  state.BlockUnrequested = chkBlockUnrequested && chkBlockUnrequested->isChecked();
  state.BlockPlaySound = chkBlockPlaySound && chkBlockPlaySound->isChecked();
  for (int i = 0; i < lstUrl->count(); ++i) state.Entries << lstUrl->item(i)->text();
  return state;
}

bool TfrmBlockList::AddEntry(const QString& entry) {
  // The comparison is case-sensitive, which is why Insert lower-cases its text first. A refused
  // entry leaves FChanged as it was.
  if (entry.isEmpty() || FListed.contains(entry)) return false;
  FListed.insert(entry);
  lstUrl->addItem(entry);
  FChanged = true;
  return true;
}

void TfrmBlockList::Insert() {
  const QString text = edtUrl->text().toLower();
  AddEntry(text);
  edtUrl->clear();
  edtUrl->setFocus();
}

void TfrmBlockList::Delete() {
  const int row = lstUrl->currentRow();
  if (row < 0) return;
  // takeItem hands over ownership, so the item is deleted here, after its text has served to clear
  // FListed. An entry left in that set could not be inserted again.
  QListWidgetItem* item = lstUrl->takeItem(row);
  FListed.remove(item->text());
  delete item;
  FChanged = true;
}

void TfrmBlockList::Import() {
  const QString path = QFileDialog::getOpenFileName(this, Text(QStringLiteral("ImportTitle")), QString(),
                                                    Text(QStringLiteral("ImportFilter")));
  // An empty path means the user cancelled. Success and failure both come back as a text to show.
  if (!path.isEmpty()) QMessageBox::information(this, windowTitle(), ImportFile(path));
}

QString TfrmBlockList::ImportFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Text(QStringLiteral("ImportFailed")).arg(QDir::toNativeSeparators(path), file.errorString());
  const TRuleImport import = ImportBlockRules(DecodeText(file.readAll()));
  int added = 0;
  // One sort at the end, not one per entry.
  lstUrl->setSortingEnabled(false);
  // The bool counts as 1 or 0: five entries of which two are already listed make added 3.
  for (const QString& entry : import.Entries) added += AddEntry(entry);
  lstUrl->setSortingEnabled(true);
  return Text(QStringLiteral("ImportDone")).arg(added).arg(import.SkippedLines);
}
