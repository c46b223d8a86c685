#include "shell/main_window/page_mouse_filter.h"

#include <QDateTime>
#include <QEvent>

#include "browsing/tab/browser_tab.h"

TPageMouseFilter::TPageMouseFilter(TBrowserTab& tab) : QObject(&tab), FTab(tab) {}

bool TPageMouseFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      ++FTab.MovesSinceClick;
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      FTab.LastClickTick = static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
      FTab.MovesSinceClick = 0;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
