#include "shell/address_bar/link_icon.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QUrl>

#include "address/link_shortcut.h"
#include "platform/launcher.h"
#include "util/url_strings.h"

TLinkIcon::TLinkIcon(TActivePage activePage, QWidget* parent)
    : QToolButton(parent), FActivePage(std::move(activePage)) {
  setObjectName(QStringLiteral("tbLink"));
  setAutoRaise(true);
  setIcon(style()->standardIcon(QStyle::SP_FileLinkIcon));
  setCursor(Qt::OpenHandCursor);
}

void TLinkIcon::mousePressEvent(QMouseEvent* event) {
  FPressed = event->button() == Qt::LeftButton;
  FPressPosition = event->position().toPoint();
  QToolButton::mousePressEvent(event);
}

void TLinkIcon::mouseMoveEvent(QMouseEvent* event) {
  if (!FPressed || (event->position().toPoint() - FPressPosition).manhattanLength() < QApplication::startDragDistance())
    return QToolButton::mouseMoveEvent(event);
  FPressed = false;
  setDown(false);
  const TPage page = FActivePage();
  if (!page.Address.isEmpty() && page.Address != kBlankAddress) StartDrag(page);
}

void TLinkIcon::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QToolButton::mouseDoubleClickEvent(event);
  const TPage page = FActivePage();
  if (page.Address.isEmpty() || page.Address == kBlankAddress) return;
  if (!OpenInSystemBrowser(page.Address)) Q_EMIT SystemBrowserFailed(page.Address);
}

QMimeData* ShortcutDragData(const TLinkIcon::TPage& page, const QString& folder) {
  auto* data = new QMimeData;
  data->setText(page.Address);
  data->setData(QStringLiteral("text/x-moz-url"), (page.Address + '\n' + page.Title).toUtf8());
  QFile file(folder + '/' + ShortcutFileName(page.Title, page.Address));
  if (!folder.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(ShortcutFileText(page.Address)) >= 0) {
    file.close();
    data->setUrls({QUrl::fromLocalFile(file.fileName())});
  }
  return data;
}

void TLinkIcon::StartDrag(const TPage& page) {
  FDragFolder = std::make_unique<QTemporaryDir>();
  auto* drag = new QDrag(this);
  drag->setMimeData(ShortcutDragData(page, FDragFolder->isValid() ? FDragFolder->path() : QString()));
  drag->setPixmap(icon().pixmap(16, 16));
  drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}
