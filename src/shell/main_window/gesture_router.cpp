#include "shell/main_window/gesture_router.h"

#include <QAction>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <functional>

#include "browsing/tab/browser_tab.h"
#include "settings/options.h"
#include "shell/main_window/main_window.h"

namespace {
using G = TVKGestureHandler;

bool IsButtonPress(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}
}  // namespace

// A gesture fires from inside the page's input handling; its command (which
// may close the very tab) runs once that handling is over.
void TGestureRouter::AssignGestures(TBrowserTab& tab) {
  TfrmMain& window = FWindow;
  const auto command = [&window](TCommand id) -> std::function<void()> {
    return [&window, id] {
      if (QAction* action = window.Commands().Action(id); action && action->isEnabled()) action->trigger();
    };
  };
  const std::pair<G::TGesture, std::function<void()>> table[] = {
      {G::L, command(TCommand::Back)},
      {G::R, command(TCommand::Forward)},
      {G::UD, command(TCommand::Refresh)},
      {G::D, command(TCommand::NewBlank)},
      {G::DU, command(TCommand::NewCurrent)},
      {G::DR, command(TCommand::Close)},
      {G::UL, command(TCommand::PreviousTab)},
      {G::UR, command(TCommand::NextTab)},
      {G::DRU, [&window] { window.CloseAllTabs(false, true); }},
      {G::DL, command(TCommand::ReopenLast)},
  };
  for (const auto& entry : table) {
    const std::function<void()> run = entry.second;
    tab.Gestures().SetEvent(entry.first, [&window, run] { QTimer::singleShot(0, &window, run); });
  }
}

bool TGestureRouter::MouseEvent(QObject* watched, QEvent* event) {
  TBrowserTab* tab = FWindow.GetActivePage();
  if (!tab || !tab->Browser()) return false;
  TWebBrowser* control = tab->Browser()->Control();
  QWidget* view = control->InputWidget();
  if (watched != view) return false;
  TVKGestureHandler& gestures = tab->Gestures();
  // Moves count only while a gesture is drawn; the option is read then, not
  // at every move over the page.
  const bool move = event->type() == QEvent::MouseMove;
  if ((move && !gestures.Tracking()) || !Options().GetBool(TBoolOption::UseMouseGestures)) return false;
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  const QPoint point = mouse.globalPosition().toPoint();
  if (move) {
    gestures.GestureMove(point);
    return false;
  }
  if (InScrollBarStrip(mouse.position().toPoint().x(), view->width(),
                       view->style()->pixelMetric(QStyle::PM_ScrollBarExtent)))
    return false;
  const bool press = IsButtonPress(event->type());
  if (mouse.button() == Qt::LeftButton) {
    if (press) {
      gestures.GestureLeftDown();
    } else {
      gestures.GestureLeftUp();
    }
    return false;
  }
  if (mouse.button() != Qt::RightButton) return false;
  if (press) {
    gestures.SetGesturePixels(Options().GetInt(TIntOption::GesturePixels));
    gestures.GestureRightDown(point);
    control->HoldContextMenu();
    return false;
  }
  const bool moved = gestures.MovedSincePress();
  const bool swallow = gestures.GestureRightUp();
  control->ReleaseContextMenu(!swallow && !moved);
  return swallow;
}
