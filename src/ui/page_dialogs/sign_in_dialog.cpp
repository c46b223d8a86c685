#include "ui/page_dialogs/sign_in_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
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
  return label;
}
}  // namespace

TSignInDialog::TSignInDialog(const TAuthRequest& request, QWidget* owner)
    : QDialog(owner), FUser(new QLineEdit(this)), FPassword(new QLineEdit(this)) {
  setWindowTitle(Language().GetText("PAGE_DIALOGS", "SignInCaption"));
  setMinimumWidth(fontMetrics().averageCharWidth() * 50);
  FUser->setObjectName("user");
  FPassword->setObjectName("password");
  FPassword->setEchoMode(QLineEdit::Password);
  auto* layout = new QVBoxLayout(this);
  QLabel* prompt = PlainLabel(Prompt(request), this);
  prompt->setObjectName("prompt");
  layout->addWidget(prompt);
  if (!request.Realm.isEmpty()) {
    QLabel* realm = PlainLabel(Language().GetText("PAGE_DIALOGS", "SignInRealm").replace("%s", request.Realm), this);
    realm->setObjectName("realm");
    layout->addWidget(realm);
  }
  if (!request.Proxy && request.Site.startsWith(QLatin1String("http://")))
    layout->addWidget(PlainLabel(Language().GetText("PAGE_DIALOGS", "SignInInsecure"), this));
  auto* form = new QFormLayout;
  form->addRow(Language().GetText("PAGE_DIALOGS", "UserName"), FUser);
  form->addRow(Language().GetText("PAGE_DIALOGS", "Password"), FPassword);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(Language().GetText("PAGE_DIALOGS", "SignIn"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(Language().GetGlobalText("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Setting the text, unlike clearing it, also drops the field's undo history,
// which holds every typed character.
TSignInDialog::~TSignInDialog() { FPassword->setText(QString()); }

std::optional<TCredentials> TSignInDialog::TakeCredentials() {
  std::optional<TCredentials> credentials;
  if (result() == Accepted) credentials.emplace(FUser->text(), FPassword->text());
  FPassword->setText(QString());
  return credentials;
}

QString TSignInDialog::Prompt(const TAuthRequest& request) const {
  QString text = request.Proxy ? Language().GetText("PAGE_DIALOGS", "ProxySignInPrompt")
                                : Language().GetText("PAGE_DIALOGS", "SignInPrompt");
  return text.replace("%s", request.Site);
}
