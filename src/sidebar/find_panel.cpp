#include "sidebar/find_panel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/language.h"

namespace {
constexpr int kAddressRole = Qt::UserRole + 1;
}  // namespace

TFindPanel::TFindPanel(QWidget* parent)
    : QWidget(parent), edtFind(new QLineEdit(this)), spdFind(new QToolButton(this)), lvFind(new QListWidget(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  auto* row = new QHBoxLayout;
  row->addWidget(edtFind, 1);
  row->addWidget(spdFind);
  column->addLayout(row);
  column->addWidget(lvFind, 1);
  spdFind->setText(Language().GetText("KELIONBAR", "Find"));
  lvFind->setUniformItemSizes(true);
  connect(spdFind, &QToolButton::clicked, this, &TFindPanel::Find);
  connect(edtFind, &QLineEdit::returnPressed, this, &TFindPanel::Find);
  connect(lvFind, &QListWidget::itemClicked, this, &TFindPanel::Choose);
  lvFind->installEventFilter(this);
}

void TFindPanel::Find() {
  const QString text = edtFind->text().trimmed();
  if (text.isEmpty()) {
    edtFind->setFocus();
    return;
  }
  Q_EMIT FindRequested(text);
}

void TFindPanel::ShowResults(const QList<TResult>& results) {
  lvFind->clear();
  for (const TResult& result : results) {
    auto* item = new QListWidgetItem(result.Caption, lvFind);
    item->setData(kAddressRole, result.Address);
    item->setToolTip(result.Address);
  }
  if (results.isEmpty()) new QListWidgetItem(Language().GetText("KELIONBAR", "NoItems"), lvFind);
}

QString TFindPanel::AddressOf(const QListWidgetItem* item) {
  return item ? item->data(kAddressRole).toString() : QString();
}

void TFindPanel::Choose(const QListWidgetItem* item) {
  const QString address = AddressOf(item);
  if (!address.isEmpty()) Q_EMIT Chosen(address);
}

bool TFindPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lvFind && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      Choose(lvFind->currentItem());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
