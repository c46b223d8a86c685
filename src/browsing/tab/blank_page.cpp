#include "browsing/tab/blank_page.h"

#include <QPainter>

namespace {
// The look the blank page has always had: the name in 11 px Verdana (or
// Geneva, or Arial) in dark blue, right-aligned at the top of a white page,
// where a page's body margin and a table cell's padding would put it.
const QString kProductText = QStringLiteral("Varkelion 7.2.2");
const QColor kTextColor(0x33, 0x33, 0x66);
constexpr int kTextMargin = 11;

QFont BlankPageFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("Geneva"), QStringLiteral("Arial")});
  font.setPixelSize(11);
  return font;
}
}  // namespace

TBlankPage::TBlankPage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void TBlankPage::SetTextShown(bool shown) {
  if (FTextShown == shown) return;
  FTextShown = shown;
  update();
}

void TBlankPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!FTextShown) return;
  painter.setFont(BlankPageFont());
  painter.setPen(kTextColor);
  painter.drawText(rect().adjusted(kTextMargin, kTextMargin - 2, -kTextMargin, 0), Qt::AlignRight | Qt::AlignTop,
                   kProductText);
}
