/*
 * Puts a menu of the buttons that do not fit in place of the toolbar's own overflow handling. A
 * filter on the chevron button consumes left clicks, and on a press it refills the menu from the
 * bar's present actions and opens it below the chevron. The items trigger the bar's actions, which
 * keep their own connections, so no command is known here.
 */
#include "shell/chrome/toolbar_chevron.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "shell/chrome/main_text.h"

// Language section: MAIN

namespace {
// The bar lays out what fits and hides the rest behind its chevron.
bool DoesNotFit(const QToolBar* toolbar, QAction* action) {
  // A button the user has hidden is not overflow and must stay out of the menu.
  if (!action->isVisible()) return false;
  const QWidget* widget = toolbar->widgetForAction(action);
  // Covers both a widget the bar has hidden and one cut off at the edge: with the contents ending
  // at 399, a button reaching 410 does not fit.
  return widget != nullptr && (widget->isHidden() || widget->geometry().right() > toolbar->contentsRect().right());
}

// The drop-down's items as they are when it opens: a menu filled on
// opening is filled first.
void AddDropDownItems(QMenu* item, QMenu* dropDown) {
  Q_EMIT dropDown->aboutToShow();
  // The same action objects are shown, not copies, so they keep their state and handlers and still
  // belong to the drop-down.
  for (QAction* entry : dropDown->actions()) item->addAction(entry);
}

void AddButtonItem(QMenu* menu, QAction* button, const QToolBar* toolbar) {
  const auto* tool = qobject_cast<const QToolButton*>(toolbar->widgetForAction(button));
  QMenu* dropDown = tool != nullptr ? tool->menu() : nullptr;
  if (dropDown != nullptr && !dropDown->isEmpty()) {
    QMenu* sub = menu->addMenu(button->icon(), button->toolTip());
    AddDropDownItems(sub, dropDown);
    if (!sub->isEmpty()) {
      sub->menuAction()->setStatusTip(button->statusTip());
      sub->menuAction()->setEnabled(button->isEnabled());
      return;
    }
    // Filling gave nothing to show, so the empty submenu is withdrawn and the button gets a plain
    // item instead.
    menu->removeAction(sub->menuAction());
  }
  QAction* item = menu->addAction(button->icon(), button->toolTip());
  item->setStatusTip(button->statusTip());
  item->setEnabled(button->isEnabled());
  item->setCheckable(button->isCheckable());
  item->setChecked(button->isChecked());
  QObject::connect(item, &QAction::triggered, button, [button] { button->trigger(); });
}
}  // namespace

void FillToolbarChevronMenu(QMenu* menu, const QToolBar* toolbar, QAction* customize) {
  menu->clear();
  // clear() does not delete the submenus, which are children of the menu; without this they would
  // pile up with each opening.
  qDeleteAll(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
  for (QAction* action : toolbar->actions()) {
    if (!DoesNotFit(toolbar, action)) continue;
    if (action->isSeparator()) {
      // Keeps a divider from standing first in the menu when all buttons before it fit.
      if (!menu->isEmpty()) menu->addSeparator();
      continue;
    }
    AddButtonItem(menu, action, toolbar);
  }
  if (!menu->isEmpty()) menu->addSeparator();
  QAction* item = menu->addAction(MainText("~~Customize"));
  QObject::connect(item, &QAction::triggered, customize, &QAction::trigger);
}

namespace {
// Takes the chevron's clicks before the bar sees them: the bar would unfold
// itself (inside a main window) or show a menu of its own (elsewhere).
class TChevronFilter : public QObject {
 public:
  // The filter is owned by the chevron and the menu by the toolbar, so neither needs deleting by
  // hand.
  TChevronFilter(QToolButton* chevron, QToolBar* toolbar, QAction* customize)
      : QObject(chevron), FToolbar(toolbar), FCustomize(customize), FMenu(new QMenu(toolbar)) {
    FMenu->setObjectName(QStringLiteral("pmToolBarExtender"));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
      return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    if (type == QEvent::MouseButtonPress) {
      auto* chevron = static_cast<QWidget*>(watched);
      FillToolbarChevronMenu(FMenu, FToolbar, FCustomize);
      FMenu->popup(chevron->mapToGlobal(chevron->rect().bottomLeft()));
    }
    // Releases and double clicks are consumed as well, so the chevron never sees half of a click.
    return true;
  }

 private:
  QToolBar* FToolbar;
  QAction* FCustomize;
  QMenu* FMenu;
};
}  // namespace

void UseToolbarChevronMenu(QToolBar* toolbar, QAction* customize) {
  // This is the object name Qt itself gives the extension button; if it is not found, the bar
  // keeps its standard behaviour.
  auto* chevron = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  if (chevron == nullptr) return;
  chevron->installEventFilter(new TChevronFilter(chevron, toolbar, customize));
}
