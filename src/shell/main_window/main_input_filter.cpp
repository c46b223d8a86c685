#include "shell/main_window/main_input_filter.h"

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QKeyEvent>

#include "browsing/tab/browser_tab.h"
#include "shell/address_bar/address_box.h"
#include "shell/chrome/application_keys.h"
#include "shell/chrome/keyboard_table.h"
#include "shell/main_window/gesture_router.h"
#include "shell/main_window/main_window.h"
#include "shell/open_tabs/save_scheduler.h"

namespace {
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

bool IsMouse(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

bool FocusedElementEditable(TBrowserTab* tab) {
  if (!tab || !tab->Browser()) return false;
  TWebDocument* document = tab->Browser()->Control()->Document();
  return document && (document->FocusedEditable() || document->DesignMode());
}
}  // namespace

TMainInputFilter::TMainInputFilter(TfrmMain& window) : QObject(&window), FWindow(window) {}

bool TMainInputFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!IsInput(event->type()) || QApplication::activeWindow() != &FWindow) return false;
  FWindow.FSaveTimer->InputSeen();
  if (IsMouse(event->type())) return FWindow.FGestureRouter->MouseEvent(watched, event);
  if (event->type() != QEvent::KeyPress) return false;
  return HandleKey(watched, static_cast<const QKeyEvent&>(*event));
}

bool TMainInputFilter::HandleKey(QObject* watched, const QKeyEvent& key) {
  // Each key press reaches the filter once for every object on its way to
  // the focus widget; only the first delivery counts.
  if (watched != QApplication::focusWidget() && QApplication::focusWidget()) return false;
  if (FWindow.PageFullScreen() && key.key() == Qt::Key_Escape) {
    FWindow.LeavePageFullScreen();
    return true;
  }
  std::optional<TCommand> command = CommandForApplicationKey(key.key());
  if (!command) {
    TBrowserTab* active = FWindow.GetActivePage();
    TKeyContext context;
    context.DataEntryMode = FWindow.FDataEntryMode;
    context.HasActiveTab = active != nullptr;
    context.EditableFocus = FocusedElementEditable(active);
    context.AddressListOpen = FWindow.cboAddress && FWindow.cboAddress->view()->isVisible();
    command = CommandForKey(key.key(), key.modifiers(), context);
  }
  if (!command) return false;
  QAction* action = FWindow.Commands().Action(*command);
  if (!action || !action->isEnabled()) return false;
  action->trigger();
  return !KeyGoesOn(*command);
}
