#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "browsing/engine/web_browser.h"

// A click into the page, as the person's use of it that the engine asks for
// before it lets a page put its leave question or open a file chooser.
inline void ClickPage(TWebBrowser& control) {
  QWidget* target = control.InputWidget();
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, {}, {});
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}
