/*
 * Turns folder levels into menu entries and reports what the user does with them as signals.
 * FillLevel reads one level and AddEntry makes an action for each entry; a folder becomes a
 * submenu holding only a placeholder, and FillOnFirstShow calls FillLevel again when that submenu
 * opens. Adopt gives a menu its scrolling style and the event filter that catches right clicks.
 * Style changes affect only menus adopted or filled afterwards, so owners have to rebuild theirs
 * after SetStyle.
 */
#include "ui/favorites/folder_menu.h"

#include <QAction>
#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QTimer>

#include "settings/language.h"
#include "util/internet_shortcut.h"

namespace {
constexpr char kFolderProperty[] = "vkFavoritesFolder";
constexpr char kLoadedProperty[] = "vkFavoritesLoaded";
constexpr char kPlaceholderName[] = "miPlaceholder";

// Menus that scroll when they do not fit on the screen, where the desktop's
// style would break them into columns.
class TScrollingMenuStyle : public QProxyStyle {
 public:
  // Only the scrolling hint is answered here; the rest is left to the underlying style.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_Menu_Scrollable) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QIcon BuiltInIcon(TEntryKind kind) {
  const QStyle* style = QApplication::style();
  return kind == TEntryKind::Folder ? style->standardIcon(QStyle::SP_DirIcon) : style->standardIcon(QStyle::SP_FileLinkIcon);
}

// A shortcut shows as a web page, whatever the desktop makes of ".url".
QIcon DesktopIcon(const QString& path) {
  // Created on first use and then shared by later calls, by which time the application object
  // exists.
  static QFileIconProvider provider;
  const QIcon icon = provider.icon(QFileInfo(path));
  // The provider's icon is the fallback for when the icon theme has no "text-html".
  return IsInternetShortcut(path) ? QIcon::fromTheme(QStringLiteral("text-html"), icon) : icon;
}
}  // namespace

TFolderMenuFiller::TFolderMenuFiller(QObject* parent) : QObject(parent), FScrolling(new TScrollingMenuStyle) {
  // QWidget::setStyle does not take ownership, so the filler owns the style. Menus using it must
  // not outlive the filler.
  FScrolling->setParent(this);
}

// A null style returns the menu to the application's own. Calling this again on the same menu is
// fine: Qt does not install the same filter twice.
void TFolderMenuFiller::Adopt(QMenu* menu) {
  menu->setStyle(FStyle.Columns ? nullptr : FScrolling);
  menu->installEventFilter(this);
}

int TFolderMenuFiller::FillLevel(QMenu* menu, const QString& folder, bool topLevel) {
  const QList<TFolderEntry> entries =
      ReadFolderLevel(folder, {.ShowOpenAll = FStyle.ShowOpenAll && !topLevel, .LinksForm = FStyle.LinksForm});
  for (const TFolderEntry& entry : entries) AddEntry(menu, entry);
  // Separators and Open all are counted too, which FillOnFirstShow relies on.
  return int(entries.size());
}

void TFolderMenuFiller::AddEntry(QMenu* menu, const TFolderEntry& entry) {
  switch (entry.Kind) {
    case TEntryKind::Separator:
      menu->addSeparator();
      return;
    case TEntryKind::OpenAll: {
      QAction* openAll = menu->addAction(Language().GetGlobalText(QStringLiteral("OpenAllFavorites")));
      openAll->setObjectName(QStringLiteral("miOpenAll"));
      openAll->setStatusTip(entry.Hint);
      // The folder is captured by value, because the entry belongs to a list that is gone once
      // FillLevel returns.
      connect(openAll, &QAction::triggered, this, [this, folder = entry.Hint] { Q_EMIT OpenAllChosen(folder); });
      return;
    }
    case TEntryKind::Folder: {
      auto* submenu = new QMenu(entry.Caption, menu);
      submenu->setProperty(kFolderProperty, entry.Path);
      submenu->setIcon(FStyle.UseIcons ? DesktopIcon(entry.Path) : BuiltInIcon(entry.Kind));
      // The path in the action's data is what eventFilter reads for a right click, and what the
      // links bar copies to its button.
      submenu->menuAction()->setData(entry.Path);
      submenu->menuAction()->setStatusTip(entry.Hint);
      QAction* placeholder = submenu->addAction(Language().GetGlobalText(QStringLiteral("Loading")));
      placeholder->setObjectName(QString::fromLatin1(kPlaceholderName));
      placeholder->setEnabled(false);
      Adopt(submenu);
      connect(submenu, &QMenu::aboutToShow, this, [this, submenu] { FillOnFirstShow(submenu); });
      menu->addMenu(submenu);
      return;
    }
    case TEntryKind::File: {
      QAction* item = menu->addAction(FStyle.UseIcons ? DesktopIcon(entry.Path) : BuiltInIcon(entry.Kind), entry.Caption);
      item->setData(entry.Path);
      item->setStatusTip(LaunchTarget(entry.Hint));
      item->setToolTip(entry.Hint);
      // The signal carries the hint as it stands, while the status tip shows LaunchTarget of it;
      // receivers have to do that conversion themselves.
      connect(item, &QAction::triggered, this, [this, hint = entry.Hint] { Q_EMIT EntryChosen(hint); });
      return;
    }
  }
}

// An empty folder shows one disabled "(Empty)" entry, below Open all when
// that is shown.
void TFolderMenuFiller::FillOnFirstShow(QMenu* submenu) {
  if (submenu->property(kLoadedProperty).toBool()) return;
  submenu->setProperty(kLoadedProperty, true);
  // Looked up before filling and among direct children only, since subfolders added by FillLevel
  // bring placeholders of the same name.
  QAction* placeholder = submenu->findChild<QAction*>(QString::fromLatin1(kPlaceholderName), Qt::FindDirectChildrenOnly);
  const int added = FillLevel(submenu, FolderOf(submenu));
  // With Open all shown, two of the added entries are not content: a count of 2 means an empty
  // folder, 3 means one real entry.
  const int fixed = FStyle.ShowOpenAll ? 2 : 0;
  if (placeholder) {
    submenu->removeAction(placeholder);
    delete placeholder;
  }
  if (added == fixed) {
    QAction* empty = submenu->addAction(Language().GetGlobalText(QStringLiteral("EmptyFolder")));
    empty->setObjectName(QStringLiteral("miEmptyFolder"));
    empty->setEnabled(false);
  }
}

QString TFolderMenuFiller::FolderOf(const QMenu* menu) { return menu->property(kFolderProperty).toString(); }

// The right button on an entry closes the menus and asks for the item's
// menu once they are gone, so the two never stack.
bool TFolderMenuFiller::eventFilter(QObject* watched, QEvent* event) {
  auto* menu = qobject_cast<QMenu*>(watched);
  const bool rightButton = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
  // Other events take the normal path, so left clicks still trigger entries.
  if (!menu || !rightButton) return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QAction* action = menu->actionAt(mouse->position().toPoint());
  const QString path = action ? action->data().toString() : QString();
  // Entries without a path, such as Open all, swallow the right click, so it does not trigger
  // them.
  if (path.isEmpty()) return true;
  if (event->type() == QEvent::MouseButtonRelease) {
    const QPoint globalPos = mouse->globalPosition().toPoint();
    // Closes nested menus from the innermost outwards. The limit of 32 ends the loop should a
    // pop-up refuse to close.
    for (int open = 0; open < 32 && QApplication::activePopupWidget(); ++open) QApplication::activePopupWidget()->close();
    // Emitted from the event loop, after this handler and the closing menus have finished.
    QTimer::singleShot(0, this, [this, path, globalPos] { Q_EMIT ItemMenuRequested(path, globalPos); });
  }
  return true;
}
