#include "browsing/tab/permission_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "settings/language.h"

namespace {
const QString kSection = QStringLiteral("PERMISSIONS");

QString Text(const QString& key) { return Language().GetText(kSection, key); }
}  // namespace

TPermissionBar::TPermissionBar(QWidget* parent) : QFrame(parent), FText(new QLabel(this)) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  setAutoFillBackground(true);
  FText->setTextFormat(Qt::PlainText);
  FText->setWordWrap(true);
  auto* allow = new QPushButton(Text(QStringLiteral("Allow")), this);
  auto* deny = new QPushButton(Text(QStringLiteral("Deny")), this);
  connect(allow, &QPushButton::clicked, this, [this] { Answer(true); });
  connect(deny, &QPushButton::clicked, this, [this] { Answer(false); });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 3, 6, 3);
  layout->addWidget(FText, 1);
  layout->addWidget(allow);
  layout->addWidget(deny);
  hide();
}

void TPermissionBar::Add(const TPermissionRequest& request) {
  FQueue.append(request);
  if (FQueue.size() == 1) ShowNext();
}

void TPermissionBar::Answer(bool allowed) {
  if (FQueue.isEmpty()) return;
  const TPermissionRequest request = FQueue.takeFirst();
  request.Answer(allowed);
  ShowNext();
}

void TPermissionBar::DropAll() {
  if (FQueue.isEmpty()) return;
  for (const TPermissionRequest& request : std::exchange(FQueue, {}))
    if (request.Dismiss) request.Dismiss();
  ShowNext();
}

QString TPermissionBar::Question() const {
  if (FQueue.isEmpty()) return QString();
  const TPermissionRequest& request = FQueue.first();
  return Text(QStringLiteral("Prompt")).arg(request.Site, Text(PageFeatureKey(request.Feature)));
}

// Requests an answer of this run now covers (given here or in another tab)
// are settled from memory; the first open one is asked.
void TPermissionBar::ShowNext() {
  for (qsizetype i = 0; i < FQueue.size();) {
    const std::optional<bool> known = PagePermissions().Answer(FQueue[i].Site, FQueue[i].Feature);
    if (known)
      FQueue.takeAt(i).Answer(*known);
    else
      ++i;
  }
  FText->setText(Question());
  const bool shown = !FQueue.isEmpty();
  if (shown == !isHidden()) return;
  setVisible(shown);
  Q_EMIT ShownChanged();
}
