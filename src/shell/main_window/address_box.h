#pragma once

#include <QComboBox>

// The address box of the address bar: an editable list of the addresses
// typed before (most recent first, kept in the typed-addresses store). Enter
// hands the text to the window, and so does choosing an entry of the list;
// what typed text becomes (aliases, keywords, search engines) and whether a
// chosen entry is opened at all is decided there.
class TAddressBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kHistoryLength = 25;

  explicit TAddressBox(QWidget* parent = nullptr);

  // Shows the address of the active page without touching the list.
  void ShowAddress(const QString& url);
  // Puts an address that was opened at the top of the list.
  void Remember(const QString& url);
  QStringList History() const;
  // Writes the list back to the typed-addresses store and empties the box.
  void SaveHistory();
  // The keyboard focus into the box with its text selected.
  void FocusAndSelect();
  // Opens the list on the entry the box shows, if any.
  void showPopup() override;

 Q_SIGNALS:
  void AddressEntered(const QString& text);
  // An entry of the drop-down list was chosen (by click or Enter).
  void EntryChosen(const QString& entry);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
