/*
 * Shows the find bar and turns its input into searches, which it leaves to the function given at
 * construction. Typing, Enter and the two direction buttons all end in Search, which passes on the
 * text, the direction and a callback; the number of matches comes back through that callback to
 * ShowMatches.
 */
#include "browsing/engine/qtwebengine/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "settings/language.h"

namespace {
QToolButton* Button(const QString& text, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setAutoRaise(true);
  return button;
}
}  // namespace

TFindBar::TFindBar(TSearch search, QWidget* parent)
    : QWidget(parent), FSearch(std::move(search)), FEdit(new QLineEdit(this)), FStatus(new QLabel(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(new QLabel(Language().GetText("PAGE_ENGINE", "FindPrompt"), this));
  layout->addWidget(FEdit, 1);
  QToolButton* previous = Button(Language().GetText("PAGE_ENGINE", "FindPrevious"), this);
  QToolButton* next = Button(Language().GetText("PAGE_ENGINE", "FindNext"), this);
  QToolButton* close = Button(Language().GetGlobalText("Close"), this);
  layout->addWidget(previous);
  layout->addWidget(next);
  layout->addWidget(FStatus);
  layout->addStretch();
  layout->addWidget(close);
  connect(FEdit, &QLineEdit::textChanged, this, [this] { Search(false); });
  connect(FEdit, &QLineEdit::returnPressed, this, [this] { Search(false); });
  connect(next, &QToolButton::clicked, this, [this] { Search(false); });
  connect(previous, &QToolButton::clicked, this, [this] { Search(true); });
  connect(close, &QToolButton::clicked, this, &TFindBar::Close);
  // An explicit hide keeps the bar from appearing along with its parent; Open shows it.
  hide();
}

void TFindBar::Open() {
  show();
  FEdit->setFocus(Qt::ShortcutFocusReason);
  // Text from the last search stays in the box, selected, so that typing replaces it.
  FEdit->selectAll();
}

void TFindBar::Close() {
  hide();
  FStatus->clear();
  // The search for an empty text is what clears the highlight; its callback does nothing, as there
  // is no count to show.
  FSearch(QString(), false, [](int) {});
}

QString TFindBar::Text() const { return FEdit->text(); }

void TFindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFindBar::Search(bool backward) {
  // The count may arrive after the bar is deleted; the guarded pointer is null by then, where a
  // captured this would dangle.
  QPointer<TFindBar> self(this);
  FSearch(FEdit->text(), backward, [self](int matches) {
    if (self) self->ShowMatches(matches);
  });
}

void TFindBar::ShowMatches(int matches) {
  // Zero matches for "abc" show the not-found text; three matches, or an empty box, clear it.
  FStatus->setText(matches > 0 || FEdit->text().isEmpty() ? QString()
                                                          : Language().GetText("PAGE_ENGINE", "FindNotFound"));
}
