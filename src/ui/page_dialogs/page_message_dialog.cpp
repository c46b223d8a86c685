#include "ui/page_dialogs/page_message_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/language.h"

namespace {
QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QLabel* Heading(const QString& text, QWidget* parent) {
  QLabel* label = PlainLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}
}  // namespace

TPageMessageDialog::TPageMessageDialog(TKind kind, const TPageDialogContext& context, const QString& message,
                                       const QString& defaultText)
    : QDialog(context.Owner) {
  setWindowTitle(Caption(context.Site));
  // Wrapped text would otherwise make a tall, narrow box.
  setMinimumWidth(fontMetrics().averageCharWidth() * 50);
  auto* layout = new QVBoxLayout(this);
  if (kind == TKind::Leave) {
    layout->addWidget(Heading(Language().GetText("PAGE_DIALOGS", "LeaveTitle"), this));
    layout->addWidget(PlainLabel(Language().GetText("PAGE_DIALOGS", "LeavePrompt"), this));
  } else {
    layout->addWidget(Heading(windowTitle(), this));
    QLabel* text = PlainLabel(message, this);
    text->setObjectName("message");
    layout->addWidget(text);
  }
  if (kind == TKind::Prompt) {
    FText = new QLineEdit(defaultText, this);
    FText->setObjectName("text");
    layout->addWidget(FText);
  }
  if (context.OfferStop) {
    FStop = new QCheckBox(Language().GetText("PAGE_DIALOGS", "StopDialogs"), this);
    FStop->setObjectName("stop");
    layout->addWidget(FStop);
  }
  AddButtons(kind);
}

void TPageMessageDialog::AddButtons(TKind kind) {
  auto* buttons = new QDialogButtonBox(this);
  if (kind == TKind::Leave) {
    buttons->addButton(Language().GetText("PAGE_DIALOGS", "Leave"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(Language().GetText("PAGE_DIALOGS", "Stay"), QDialogButtonBox::RejectRole);
  } else {
    buttons->addButton(Language().GetGlobalText("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    if (kind != TKind::Alert)
      buttons->addButton(Language().GetGlobalText("Cancel"), QDialogButtonBox::RejectRole);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout()->addWidget(buttons);
}

QString TPageMessageDialog::Text() const { return FText ? FText->text() : QString(); }

bool TPageMessageDialog::StopTicked() const { return FStop && FStop->isChecked(); }

QString TPageMessageDialog::Caption(const QString& site) {
  if (site.isEmpty()) return Language().GetText("PAGE_DIALOGS", "PageSays");
  return Language().GetText("PAGE_DIALOGS", "Says").replace("%s", site);
}
