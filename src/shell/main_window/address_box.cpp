#include "shell/main_window/address_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include "integration/typed_urls.h"
#include "util/url_strings.h"

TAddressBox::TAddressBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("cboAddress"));
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxCount(kHistoryLength);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  addItems(LoadTypedUrls(kHistoryLength));
  setCurrentIndex(-1);
  connect(this, &QComboBox::activated, this, [this](int index) { Q_EMIT EntryChosen(itemText(index)); });
}

void TAddressBox::ShowAddress(const QString& url) {
  lineEdit()->setText(url);
  lineEdit()->setCursorPosition(0);
}

void TAddressBox::Remember(const QString& url) {
  const QString address = url.trimmed();
  if (address.isEmpty() || address == kBlankAddress) return;
  const int existing = findText(address, Qt::MatchFixedString);
  if (existing == 0) return;
  const QString shown = currentText();
  if (existing > 0) removeItem(existing);
  insertItem(0, address);
  lineEdit()->setText(shown);
}

QStringList TAddressBox::History() const {
  QStringList urls;
  for (int i = 0; i < count(); ++i) urls << itemText(i);
  return urls;
}

void TAddressBox::SaveHistory() {
  SaveTypedUrls(History());
  clear();
}

void TAddressBox::FocusAndSelect() {
  setFocus(Qt::ShortcutFocusReason);
  lineEdit()->selectAll();
}

// The list would open on the entry chosen last, which Enter or a click on
// the arrow then opens again; the entry of the page shown is the one to
// start from.
void TAddressBox::showPopup() {
  QComboBox::showPopup();
  const int shown = findText(currentText().trimmed(), Qt::MatchFixedString);
  view()->setCurrentIndex(shown >= 0 ? model()->index(shown, modelColumn()) : QModelIndex());
}

void TAddressBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    const QString text = currentText().trimmed();
    if (!text.isEmpty()) Q_EMIT AddressEntered(text);
    return;
  }
  QComboBox::keyPressEvent(event);
}
