#pragma once

#include <QComboBox>

class QCompleter;
class QKeyEvent;

// The address box of the address bar (cboAddress): an editable list of the
// addresses typed before, most recent first. The box only reports what the
// person does (Enter with its modifiers, a chosen entry, a drop, the list
// opening and closing); what the text becomes is decided by the address bar.
class TAddressBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TAddressBox(QWidget* parent = nullptr);

  // Shows a text without touching the list.
  void ShowAddress(const QString& url);
  // Replaces the list's entries, keeping the text shown.
  void SetHistory(const QStringList& items);
  QStringList History() const;
  // The keyboard focus into the box with its text selected.
  void FocusAndSelect();

  // Inline completion from the list while typing (the older style).
  void SetInlineCompletion(bool on) { FInlineCompletion = on; }
  // The drop-down completion of the newer style; null for none. The box
  // does not own it.
  void SetDropDownCompletion(QCompleter* completer);

  // Opens the list on the entry the box shows, if any.
  void showPopup() override;
  void hidePopup() override;

 Q_SIGNALS:
  void EnterPressed(Qt::KeyboardModifiers modifiers);
  // The person changed the text (typing, pasting, deleting).
  void TextEditedByUser();
  // An entry of the drop-down list was chosen (by click or Enter).
  void EntryChosen(const QString& entry);
  void ListOpened();
  // The list closed; `cancelled` when Esc closed it.
  void ListClosed(bool cancelled);
  // Text (or a file's path) dropped on the box.
  void TextDropped(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool CompleteInlineOnKey(const QKeyEvent& key);

  QCompleter* FDropDownCompletion = nullptr;
  bool FInlineCompletion = false;
  bool FEscapeClosedList = false;
  // The list closed in this turn of the event loop: an activation now is
  // the entry chosen in it.
  bool FListJustClosed = false;
  // A drop-down completion was chosen; it opens unless an Enter follows at
  // once (Enter in the completion list reaches the box as well).
  bool FCompletionChosen = false;
};
