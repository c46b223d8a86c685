#pragma once

#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>

class QMimeData;

// The link icon left of the address box (tbLink). Dragged, it offers the
// active page as an Internet shortcut file named from its title, as text
// and as an address; a double click opens the page in the desktop's own
// default browser.
class TLinkIcon : public QToolButton {
  Q_OBJECT

 public:
  struct TPage {
    QString Address;
    QString Title;
  };
  using TActivePage = std::function<TPage()>;

  TLinkIcon(TActivePage activePage, QWidget* parent = nullptr);

 Q_SIGNALS:
  // The desktop could not open the address.
  void SystemBrowserFailed(const QString& address);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void StartDrag(const TPage& page);

  TActivePage FActivePage;
  QPoint FPressPosition;
  bool FPressed = false;
  // The shortcut file of the last drag; the drop target may copy it after
  // the drag has ended, so it stays until the next drag.
  std::unique_ptr<QTemporaryDir> FDragFolder;
};

// What dragging the page offers: the address as text, the address and title
// in the form other browsers take, and an Internet shortcut file written
// into `folder` (left out when it cannot be written).
QMimeData* ShortcutDragData(const TLinkIcon::TPage& page, const QString& folder);
