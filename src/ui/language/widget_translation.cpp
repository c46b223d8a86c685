#include "ui/language/widget_translation.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "settings/language.h"

namespace {
// Set on a menu once its texts are in; the menu is never translated again.
constexpr char kTranslatedMark[] = "vkLanguageTranslated";

// A hint "short|long" gives the tool tip its short part and the status bar
// its long part.
void TranslateHints(QObject* component) {
  const TStringLoader& loader = Language();
  const QString toolTip = loader.TranslatedText(component->property("toolTip").toString());
  if (!toolTip.isEmpty()) component->setProperty("toolTip", ShortHint(toolTip));
  const QString statusTip = loader.TranslatedText(component->property("statusTip").toString());
  if (!statusTip.isEmpty()) component->setProperty("statusTip", LongHint(statusTip));
}

void TranslateNameFilters(QFileDialog* dialog) {
  const TStringLoader& loader = Language();
  QStringList filters = dialog->nameFilters();
  bool changed = false;
  for (QString& filter : filters) {
    const QString text = loader.TranslatedText(filter);
    if (text.isEmpty()) continue;
    filter = text;
    changed = true;
  }
  // Joined, so that a language text holding several filters (separated by
  // ";;") becomes several entries again.
  if (changed) dialog->setNameFilter(filters.join(QStringLiteral(";;")));
}

void TranslateTreeItem(QTreeWidgetItem* item) {
  const TStringLoader& loader = Language();
  for (int column = 0; column < item->columnCount(); ++column) {
    const QString text = loader.TranslatedText(item->text(column));
    if (!text.isEmpty()) item->setText(column, text);
  }
  for (int child = 0; child < item->childCount(); ++child) TranslateTreeItem(item->child(child));
}

// Header sections of any item view: tree and table widgets keep them in
// their own models, other views in theirs where the model lets them be set.
void TranslateHeader(QHeaderView* header) {
  QAbstractItemModel* model = header->model();
  if (model == nullptr) return;
  const TStringLoader& loader = Language();
  const int sections = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
  for (int section = 0; section < sections; ++section) {
    const QString value = model->headerData(section, header->orientation()).toString();
    const QString text = loader.TranslatedText(value);
    if (!text.isEmpty()) model->setHeaderData(section, header->orientation(), text);
  }
}

void TranslateTabs(QTabWidget* tabs) {
  const TStringLoader& loader = Language();
  for (int index = 0; index < tabs->count(); ++index) {
    const QString text = loader.TranslatedText(tabs->tabText(index));
    if (!text.isEmpty()) tabs->setTabText(index, text);
    const QString hint = loader.TranslatedText(tabs->tabToolTip(index));
    if (!hint.isEmpty()) tabs->setTabToolTip(index, ShortHint(hint));
  }
}

bool HasTitleBar(const QWidget* widget) {
  return widget->isWindow() || qobject_cast<const QToolBar*>(widget) != nullptr ||
         qobject_cast<const QDockWidget*>(widget) != nullptr;
}

void TranslateWidget(QWidget* widget) {
  const TStringLoader& loader = Language();
  if (qobject_cast<QLabel*>(widget) != nullptr) {
    loader.TranslateProperty(widget, "text");
    return;
  }
  loader.TranslateProperty(widget, "text");
  loader.TranslateProperty(widget, "title");
  if (HasTitleBar(widget)) loader.TranslateProperty(widget, "windowTitle");
  if (auto* dialog = qobject_cast<QFileDialog*>(widget)) TranslateNameFilters(dialog);
  TranslateHints(widget);
  loader.TranslateProperty(widget, "placeholderText");
  if (auto* tree = qobject_cast<QTreeWidget*>(widget)) TranslateTreeItem(tree->invisibleRootItem());
  if (auto* header = qobject_cast<QHeaderView*>(widget)) TranslateHeader(header);
  if (auto* tabs = qobject_cast<QTabWidget*>(widget)) TranslateTabs(tabs);
}

void TranslateAction(QAction* action) {
  Language().TranslateProperty(action, "text");
  TranslateHints(action);
}

void TranslateMenuItems(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    QMenu* submenu = action->menu();
    if (submenu != nullptr && !submenu->property(kTranslatedMark).toBool()) {
      TranslateMenuItems(submenu);
      submenu->setProperty(kTranslatedMark, true);
    }
    TranslateAction(action);
  }
}
}  // namespace

void TranslateForm(QWidget* form, const QString& section) {
  Language().SetCurrentSection(section);
  TranslateComponent(form);
}

void TranslateComponent(QObject* component) {
  if (qobject_cast<QMenu*>(component) != nullptr) return;
  if (auto* widget = qobject_cast<QWidget*>(component)) TranslateWidget(widget);
  else if (auto* action = qobject_cast<QAction*>(component)) TranslateAction(action);
  for (QObject* child : component->children()) TranslateComponent(child);
}

void TranslateMenu(QMenu* menu, const QString& section) {
  if (menu->property(kTranslatedMark).toBool()) return;
  Language().SetCurrentSection(section);
  TranslateMenuItems(menu);
  // Its own title, shown where the menu hangs in a menu bar or another menu.
  TranslateAction(menu->menuAction());
  menu->setProperty(kTranslatedMark, true);
}
