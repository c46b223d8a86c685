#include "browsing/engine/qtwebengine/page_info_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "browsing/zones/zone_names.h"
#include "settings/language.h"

namespace {
// Values up to this many average characters are shown on one line; longer
// ones wrap at their spaces.
constexpr int kValueLineChars = 90;
// Room the title bar needs beside the caption (its buttons and margins).
constexpr int kTitleBarAllowance = 120;

QLabel* Value(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  // A wrapping label asks for little width: without this it would break
  // every value into short lines.
  const QFontMetrics metrics = label->fontMetrics();
  label->setMinimumWidth(qMin(metrics.horizontalAdvance(text), metrics.averageCharWidth() * kValueLineChars));
  return label;
}

QString Text(const char* key) { return Language().GetText("PAGE_ENGINE", key); }
}  // namespace

TPageInfoDialog::TPageInfoDialog(const TPageInfo& info, QWidget* parent) : QDialog(parent), FSize(Value({}, this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Text("PropertiesCaption"));
  auto* form = new QFormLayout;
  form->addRow(Text("PropertiesTitle"), Value(info.Title, this));
  form->addRow(Text("PropertiesAddress"), Value(info.Address, this));
  form->addRow(Text("PropertiesZone"), Value(ZoneName(info.Zone), this));
  form->addRow(Text("PropertiesProtocol"), Value(info.Protocol, this));
  form->addRow(Text("PropertiesSize"), FSize);
  SetSize(info.Size);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(Language().GetGlobalText("OK"), QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarAllowance);
}

void TPageInfoDialog::SetSize(qint64 bytes) {
  FSize->setText(bytes < 0 ? QString() : Text("PropertiesBytes").replace("%d", QString::number(bytes)));
}

QString TPageInfoDialog::ProtocolName(const QString& address) {
  const QString scheme = QUrl(address).scheme().toLower();
  if (scheme == "https") return Text("ProtocolHttps");
  if (scheme == "http") return Text("ProtocolHttp");
  if (scheme == "file") return Text("ProtocolFile");
  return scheme;
}
