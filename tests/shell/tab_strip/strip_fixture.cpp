#include "strip_fixture.h"

#include <QApplication>
#include <QMouseEvent>

TStripFixture::TStripFixture(const QString& layout) : FStrip(std::make_unique<TVKPageControl>()) {
  QWidget* active = nullptr;
  for (QString word : layout.split(' ', Qt::SkipEmptyParts)) {
    const bool isActive = word.startsWith('*');
    const bool hidden = word.endsWith("(hidden)");
    word.remove('*').remove("(hidden)");
    auto* page = new QWidget(FStrip.get());
    FPages.insert(word, page);
    FStrip->InsertPage(page, -1, !hidden);
    FStrip->SetPageCaption(page, word);
    // The first page is active unless another is marked.
    if (isActive || !active) active = page;
  }
  if (active) FStrip->SetActivePage(active);
  FStrip->resize(800, 300);
  FStrip->show();
}

QString TStripFixture::Name(const QWidget* page) const {
  for (auto it = FPages.begin(); it != FPages.end(); ++it)
    if (it.value() == page) return it.key();
  return "-";
}

QString TStripFixture::Order() const {
  QStringList words;
  for (int i = 0; i < FStrip->PageCount(); ++i) {
    QWidget* page = FStrip->Page(i);
    words << Name(page) + (FStrip->PageVisible(page) ? "" : "(hidden)");
  }
  return words.join(' ');
}

namespace {
void SendMouse(QWidget& target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(pos), QPointF(target.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
}
}  // namespace

void TStripFixture::Press(const QPoint& pos, Qt::MouseButton button) {
  SendMouse(Bar(), QEvent::MouseButtonPress, pos, button, button);
}

void TStripFixture::Move(const QPoint& pos, Qt::MouseButtons buttons) {
  SendMouse(Bar(), QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void TStripFixture::Release(const QPoint& pos, Qt::MouseButton button) {
  SendMouse(Bar(), QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void TStripFixture::Drag(const QPoint& from, const QPoint& to) {
  Press(from);
  Move(from + QPoint(2, 0));
  Move((from + to) / 2);
  Move(to);
  Release(to);
}
