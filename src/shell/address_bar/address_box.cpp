#include "shell/address_bar/address_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "address/typed_history.h"

namespace {
// The text a drop offers: a file's path for a dropped file, else its text.
QString DroppedText(const QMimeData& data) {
  if (data.hasUrls() && !data.urls().isEmpty()) {
    const QUrl url = data.urls().first();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
  }
  return data.text();
}
}  // namespace

TAddressBox::TAddressBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("cboAddress"));
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxCount(TTypedHistory::kLength);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The list's own completion would complete from the entries whatever the
  // style chosen.
  setCompleter(nullptr);
  setAcceptDrops(true);
  lineEdit()->setAcceptDrops(false);
  view()->installEventFilter(this);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TAddressBox::TextEditedByUser);
  // The combo box also activates the entry whose text the edit field holds
  // when editing finishes (Enter, the focus leaving); only a choice in the
  // open list, which closes it first, is a choice.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (std::exchange(FListJustClosed, false)) Q_EMIT EntryChosen(itemText(index));
  });
}

void TAddressBox::ShowAddress(const QString& url) {
  lineEdit()->setText(url);
  lineEdit()->setCursorPosition(0);
}

void TAddressBox::SetHistory(const QStringList& items) {
  if (items == History()) return;
  const QString shown = lineEdit()->text();
  const bool blocked = blockSignals(true);
  clear();
  addItems(items);
  setCurrentIndex(-1);
  blockSignals(blocked);
  lineEdit()->setText(shown);
}

QStringList TAddressBox::History() const {
  QStringList urls;
  for (int i = 0; i < count(); ++i) urls << itemText(i);
  return urls;
}

void TAddressBox::FocusAndSelect() {
  setFocus(Qt::ShortcutFocusReason);
  lineEdit()->selectAll();
}

void TAddressBox::SetDropDownCompletion(QCompleter* completer) {
  if (FDropDownCompletion == completer) return;
  if (FDropDownCompletion) disconnect(FDropDownCompletion, nullptr, this, nullptr);
  FDropDownCompletion = completer;
  lineEdit()->setCompleter(completer);
  if (!completer) return;
  connect(completer, qOverload<const QString&>(&QCompleter::activated), this, [this] {
    FCompletionChosen = true;
    QTimer::singleShot(0, this, [this] {
      if (std::exchange(FCompletionChosen, false)) Q_EMIT EnterPressed(Qt::NoModifier);
    });
  });
}

// The list would open on the entry chosen last, which Enter or a click on
// the arrow then opens again; the entry of the page shown is the one to
// start from.
void TAddressBox::showPopup() {
  FEscapeClosedList = false;
  QComboBox::showPopup();
  // An empty list does not open.
  if (!view()->isVisible()) return;
  Q_EMIT ListOpened();
  const int shown = findText(currentText().trimmed(), Qt::MatchFixedString);
  view()->setCurrentIndex(shown >= 0 ? model()->index(shown, modelColumn()) : QModelIndex());
}

void TAddressBox::hidePopup() {
  const bool wasOpen = view()->isVisible();
  QComboBox::hidePopup();
  if (!wasOpen) return;
  FListJustClosed = true;
  QTimer::singleShot(0, this, [this] { FListJustClosed = false; });
  Q_EMIT ListClosed(std::exchange(FEscapeClosedList, false));
}

// Esc in the open list (the list closes on its shortcut check, before the
// key press) closes it as cancelled; a character typed into the edit field
// may complete inline before the field takes it.
bool TAddressBox::eventFilter(QObject* watched, QEvent* event) {
  const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (keyEvent && watched == view() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    FEscapeClosedList = true;
    hidePopup();
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched == lineEdit() && FInlineCompletion &&
      CompleteInlineOnKey(*static_cast<QKeyEvent*>(event)))
    return true;
  return QComboBox::eventFilter(watched, event);
}

void TAddressBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    FCompletionChosen = false;
    Q_EMIT EnterPressed(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    return;
  }
  QComboBox::keyPressEvent(event);
}

// The first matching entry becomes the selected entry and the text, with
// what the person did not type selected after the caret.
bool TAddressBox::CompleteInlineOnKey(const QKeyEvent& key) {
  const QString text = key.text();
  if (text.size() != 1 || !text[0].isPrint() ||
      (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  QLineEdit* edit = lineEdit();
  const int selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  const QString typed = edit->text().left(selStart) + text;
  const std::optional<TInlineCompletion> completion = CompleteInline(History(), typed);
  if (!completion) return false;
  const bool blocked = blockSignals(true);
  setCurrentIndex(completion->Item);
  blockSignals(blocked);
  lineEdit()->setText(completion->Text);
  lineEdit()->setSelection(completion->SelStart, int(completion->Text.size()) - completion->SelStart);
  Q_EMIT TextEditedByUser();
  return true;
}

void TAddressBox::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasText() || event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TAddressBox::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasText() || event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TAddressBox::dropEvent(QDropEvent* event) {
  const QString text = DroppedText(*event->mimeData()).trimmed();
  if (text.isEmpty()) return;
  event->acceptProposedAction();
  Q_EMIT TextDropped(text);
}
