#include "shell/chrome/confirm_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "integration/engine_info.h"
#include "settings/language.h"

namespace {
constexpr int kIconSize = 32;
constexpr int kGap = 16;          // between the message, the check box and the buttons
constexpr int kBottomMargin = 4;  // below the buttons

const QString kProductName = QStringLiteral("Varkelion");
const QString kProductTitle = QStringLiteral("Varkelion 7.2.2");

QLabel* ApplicationIcon(QWidget* parent) {
  auto* label = new QLabel(parent);
  QIcon icon = QApplication::windowIcon();
  if (icon.isNull()) icon = parent->style()->standardIcon(QStyle::SP_MessageBoxQuestion);
  label->setPixmap(icon.pixmap(kIconSize, kIconSize));
  label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  return label;
}

QLabel* TitleLabel(const QString& title, QWidget* parent) {
  auto* label = new QLabel(title, parent);
  label->setObjectName(QStringLiteral("lblTitle"));
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setWordWrap(true);
  return label;
}

QLabel* MessageLabel(const QString& message, QWidget* parent) {
  auto* label = new QLabel(message, parent);
  label->setObjectName(QStringLiteral("lblMessage"));
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setOpenExternalLinks(false);
  label->setMinimumWidth(300);
  return label;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}
}  // namespace

TfrmConfirm::TfrmConfirm(QWidget* owner, const QString& caption, const QString& title, const QString& message,
                         const QString& okText, const QString& cancelText, const QString& checkText,
                         bool initialCheck)
    : QDialog(owner) {
  setObjectName(QStringLiteral("frmConfirm"));
  setWindowTitle(caption);
  if (owner != nullptr) setFont(owner->font());

  auto* text = new QVBoxLayout;
  text->setSpacing(0);
  if (!title.isNull()) {
    FTitle = ::TitleLabel(title, this);
    text->addWidget(FTitle);
    text->addSpacing(4);
  }
  FMessage = ::MessageLabel(message, this);
  text->addWidget(FMessage);
  if (!checkText.isNull()) {
    FCheck = new QCheckBox(checkText, this);
    FCheck->setObjectName(QStringLiteral("chkCheck"));
    FCheck->setChecked(initialCheck);
    text->addSpacing(kGap);
    text->addWidget(FCheck);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  if (!okText.isNull()) {
    FOk = Button(okText, "btnOK", this);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(FOk);
  }
  if (!cancelText.isNull()) {
    FCancel = Button(cancelText, "btnCancel", this);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(FCancel);
  }
  QPushButton* defaultButton = FOk != nullptr ? FOk : FCancel;
  if (defaultButton != nullptr) defaultButton->setDefault(true);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(12, 12, 12, kBottomMargin);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(kGap);
  grid->addWidget(ApplicationIcon(this), 0, 0);
  grid->addLayout(text, 0, 1);
  grid->addLayout(buttons, 1, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

bool TfrmConfirm::Checked() const { return FCheck != nullptr && FCheck->isChecked(); }

TConfirmResult Confirm(QWidget* owner, const QString& caption, const QString& title, const QString& message,
                       const QString& okText, const QString& cancelText, const QString& checkText,
                       bool initialCheck) {
  TfrmConfirm dialog(owner, caption, title, message, okText, cancelText, checkText, initialCheck);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  return {accepted, dialog.Checked()};
}

void ShowError(QWidget* owner, const QString& message) {
  Confirm(owner, kProductName, QString(), message.toHtmlEscaped(), Language().GetGlobalText("OK"), QString(),
          QString());
}

void ShowAbout(QWidget* owner) {
  const TStringLoader& language = Language();
  const QString message = language.GetGlobalText("AboutMaker").toHtmlEscaped() + "<br>" +
                          language.GetGlobalText("IEVersion").toHtmlEscaped() + ": " +
                          EngineVersion().toHtmlEscaped();
  Confirm(owner, kProductName, kProductTitle, message, language.GetGlobalText("OK"), QString(), QString());
}
