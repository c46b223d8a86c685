/*
 * Presents visited pages as a three-level tree of periods, sites and pages, read from the history
 * store one level at a time. Reload creates the periods, and Fill queries the store for a node's
 * children when it is first expanded. Item roles carry what a node needs to repeat its query or be
 * found again, with the period held as an index into FPeriods, so that list and the model must be
 * replaced together. Changes in the store lead to a queued rebuild that restores expansion and
 * selection. A search panel shares the same stack, and addresses chosen in either view go through
 * Open to the host.
 */
#include "sidebar/history_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "browsing/url_history/history_store.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "sidebar/find_panel.h"
#include "sidebar/folder_tree.h"
#include "sidebar/slider_host.h"

namespace {
// 1 is a period, 2 a site, 3 a page. Opening, deleting and the menu choose their behaviour by this
// number, so each new item must set it.
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kPeriodRole = Qt::UserRole + 2;  // index into the periods read
constexpr int kSiteRole = Qt::UserRole + 3;
constexpr int kAddressRole = Qt::UserRole + 4;
// Set once a node's children were read, even if there were none, so that an empty answer is not
// queried again.
constexpr int kFilledRole = Qt::UserRole + 5;

QString Text(const char* key) { return Language().GetText("KELIONBAR", key); }

QString DayName(int dayOfWeek) {
  static const char* const keys[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  // QDate counts Monday as 1 and Sunday as 7, so Wednesday, 3, picks keys[2].
  return Text(keys[(dayOfWeek - 1) % 7]);
}

// A node that has children not read yet shows its arrow through a
// placeholder child.
void AddPlaceholder(QStandardItem* node) { node->appendRow(new QStandardItem); }

// Identifies a node by its data, since a rebuild replaces the items and makes their old indexes
// useless. Roles a level lacks stay empty: site "a" in the first period gives "2|0|a|", and the
// period itself gives "1|0||".
QString NodeKey(const QModelIndex& index) {
  return index.data(kLevelRole).toString() + u'|' + index.data(kPeriodRole).toString() + u'|' +
         index.data(kSiteRole).toString() + u'|' + index.data(kAddressRole).toString();
}
}  // namespace

QString PeriodCaption(const THistoryPeriod& period) {
  switch (period.Kind) {
    case THistoryPeriod::TKind::Today: return Text("Today");
    case THistoryPeriod::TKind::Yesterday: return Text("Yesterday");
    case THistoryPeriod::TKind::Weekday: return DayName(period.First.dayOfWeek());
    case THistoryPeriod::TKind::WeeksAgo:
      // One week has its own wording; for 3, the number is put into the "WeeksAgo" text.
      return period.Weeks == 1 ? Text("LastWeek") : Text("WeeksAgo").arg(period.Weeks);
  }
  return {};
}

THistoryPage::THistoryPage(TSliderHost& host, THistoryStore& store, QWidget* parent)
    : QWidget(parent),
      FHost(host),
      FStore(store),
      shHistory(new QTreeView),
      FModel(new QStandardItemModel(this)),
      FFind(new TFindPanel),
      FStack(new QStackedWidget),
      pmHistory(new QMenu(this)) {
  setObjectName(QStringLiteral("tsHistory"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QToolBar(this);
  bar->setIconSize(QSize(16, 16));
  QAction* spdFindHistory = bar->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), Text("FindHistory"));
  spdFindHistory->setCheckable(true);
  connect(spdFindHistory, &QAction::toggled, this, &THistoryPage::ShowFind);
  bar->addAction(QIcon::fromTheme(QStringLiteral("view-refresh"), style()->standardIcon(QStyle::SP_BrowserReload)),
                 Text("Refresh"), this, &THistoryPage::Reload);
  bar->addAction(QIcon::fromTheme(QStringLiteral("edit-clear-history"), style()->standardIcon(QStyle::SP_TrashIcon)),
                 Text("ClearHistory"), this, [this] { FHost.ClearHistory(); });
  column->addWidget(bar);
  column->addWidget(FStack, 1);
  FStack->addWidget(shHistory);
  FStack->addWidget(FFind);

  shHistory->setObjectName(QStringLiteral("shHistory"));
  shHistory->setHeaderHidden(true);
  shHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The first press of a double click already toggles the node in eventFilter; the tree's own
  // handling would toggle it back.
  shHistory->setExpandsOnDoubleClick(false);
  shHistory->setModel(FModel);
  shHistory->setContextMenuPolicy(Qt::CustomContextMenu);
  // Expansion by the arrow, by a click or by RefreshKeepingState arrives here alike, so children
  // are read in this one place. Filling comes first, so the node has its real rows before its
  // siblings are dealt with.
  connect(shHistory, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    Fill(FModel->itemFromIndex(index));
    CollapseSiblings(shHistory, index);
  });
  shHistory->viewport()->installEventFilter(this);
  connect(shHistory, &QWidget::customContextMenuRequested, this, &THistoryPage::ShowContextMenu);
  connect(FFind, &TFindPanel::FindRequested, this, &THistoryPage::Find);
  connect(FFind, &TFindPanel::Chosen, this, &THistoryPage::Open);
  // The store changes while it is being read (a query writes the visits
  // waiting first): the tree follows once the event loop is back.
  connect(&FStore, &THistoryStore::Changed, this, [this] {
    // Before the first Reload there is no tree to update. The pending flag merges a burst of
    // changes: ten signals before the event loop returns cause one rebuild.
    if (!FLoaded || FRefreshPending) return;
    FRefreshPending = true;
    QMetaObject::invokeMethod(this, [this] {
      // Cleared before the refresh, because the refresh itself queries the store and may set off
      // Changed again; that change then queues another pass and is not lost.
      FRefreshPending = false;
      RefreshKeepingState();
    }, Qt::QueuedConnection);
  });
}

int THistoryPage::Level(const QModelIndex& index) { return index.data(kLevelRole).toInt(); }
QString THistoryPage::AddressOf(const QModelIndex& index) { return index.data(kAddressRole).toString(); }

void THistoryPage::Reload() {
  FLoaded = true;
  FPeriods = FStore.Periods(QDate::currentDate());
  FModel->clear();
  for (qsizetype i = 0; i < FPeriods.size(); ++i) {
    auto* item = new QStandardItem(style()->standardIcon(QStyle::SP_DirIcon), PeriodCaption(FPeriods[i]));
    item->setData(1, kLevelRole);
    // PeriodOf looks the period up by this position, so it holds only for the FPeriods list read
    // just above.
    item->setData(static_cast<int>(i), kPeriodRole);
    AddPlaceholder(item);
    FModel->appendRow(item);
  }
}

// Rebuilds the tree and brings back what was open and current. Keys are gathered first because
// Reload destroys the items. With nothing selected the key is "|||", which no node has, as every
// node has a level. Nodes that no longer exist simply find no match.
void THistoryPage::RefreshKeepingState() {
  QStringList expanded;
  const std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& parent) {
    for (int row = 0; row < FModel->rowCount(parent); ++row) {
      const QModelIndex index = FModel->index(row, 0, parent);
      if (shHistory->isExpanded(index)) {
        expanded << NodeKey(index);
        // Goes down only into expanded nodes, so an open site inside a closed period is not
        // remembered.
        collect(index);
      }
    }
  };
  collect(QModelIndex());
  const QString selected = NodeKey(shHistory->currentIndex());
  Reload();
  const std::function<void(const QModelIndex&)> restore = [&](const QModelIndex& parent) {
    for (int row = 0; row < FModel->rowCount(parent); ++row) {
      const QModelIndex index = FModel->index(row, 0, parent);
      if (NodeKey(index) == selected) shHistory->setCurrentIndex(index);
      if (expanded.contains(NodeKey(index))) {
        // expand() emits expanded at once, and that handler runs Fill. The real children are
        // therefore in place when restore goes down a level; before this call there is only the
        // placeholder.
        shHistory->expand(index);
        restore(index);
      }
    }
  };
  restore(QModelIndex());
}

// A period lists its sites, a site its pages, once.
void THistoryPage::Fill(QStandardItem* node) {
  if (!node || node->data(kFilledRole).toBool()) return;
  // Marked before the store is queried, so a second expansion cannot add the same children twice.
  // The mark lasts until Reload makes new items.
  node->setData(true, kFilledRole);
  // Takes away the placeholder that gave the node its arrow.
  node->removeRows(0, node->rowCount());
  const THistoryPeriod period = PeriodOf(node->index());
  const QVariant periodIndex = node->data(kPeriodRole);
  if (Level(node->index()) == 1) {
    for (const QString& site : FStore.Sites(period)) {
      auto* item = new QStandardItem(style()->standardIcon(QStyle::SP_DirIcon),
                                     site.isEmpty() ? Text("LocalFiles") : site);
      item->setData(2, kLevelRole);
      item->setData(periodIndex, kPeriodRole);
      // The role keeps the site as the store returned it, not the caption, because it is passed
      // back to the store when the pages are read.
      item->setData(site, kSiteRole);
      AddPlaceholder(item);
      node->appendRow(item);
    }
    return;
  }
  for (const THistoryEntry& entry : FStore.Pages(period, node->data(kSiteRole).toString())) {
    // A page gets no placeholder, so it has no arrow and never comes to Fill by being expanded.
    auto* item = new QStandardItem(style()->standardIcon(QStyle::SP_FileIcon),
                                   entry.Title.isEmpty() ? entry.Url : entry.Title);
    item->setData(3, kLevelRole);
    item->setData(periodIndex, kPeriodRole);
    item->setData(node->data(kSiteRole), kSiteRole);
    item->setData(entry.Url, kAddressRole);
    item->setToolTip(entry.Title + u'\n' + entry.Url);
    node->appendRow(item);
  }
}

THistoryPeriod THistoryPage::PeriodOf(const QModelIndex& index) const {
  // value() returns a default period when the position is outside the list, where a plain
  // subscript would be an error.
  return FPeriods.value(index.data(kPeriodRole).toInt());
}

// The left button going down on a node acts at once; on a node's arrow the
// tree opens or closes it itself.
bool THistoryPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == shHistory->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPoint pos = press->position().toPoint();
    const QModelIndex index = shHistory->indexAt(pos);
    // visualRect starts after the indentation and the arrow. If it begins at x = 40, a press at 60
    // opens the node, while one at 25 is left to the tree; handling both would toggle the node
    // twice.
    if (press->button() == Qt::LeftButton && index.isValid() && pos.x() >= shHistory->visualRect(index).left())
      OpenNode(index);
  }
  // The press is passed on even after OpenNode, so the tree still does its usual work with it,
  // such as selecting the row.
  return QWidget::eventFilter(watched, event);
}

void THistoryPage::OpenNode(const QModelIndex& index) {
  if (!index.isValid()) return;
  if (Level(index) == 3)
    Open(AddressOf(index));
  else
    shHistory->setExpanded(index, !shHistory->isExpanded(index));
}

void THistoryPage::Open(const QString& address) {
  // The option decides whether the address takes a new window; the menu's own new-window command
  // bypasses it by calling OpenInNewTab.
  if (!address.isEmpty()) FHost.OpenLocation(address, Options().GetBool(TBoolOption::HistoryNewWin));
}

void THistoryPage::DeleteNode(const QModelIndex& index) {
  if (!index.isValid()) return;
  const QString site = Level(index) >= 2 ? index.data(kSiteRole).toString() : QString();
  FStore.DeleteVisits(PeriodOf(index), site, Level(index) == 3 ? AddressOf(index) : QString());
  // Updates the tree at once, without waiting for the queued refresh that a Changed signal would
  // bring.
  RefreshKeepingState();
}

void THistoryPage::ShowContextMenu(const QPoint& pos) {
  const QModelIndex index = shHistory->indexAt(pos);
  if (!index.isValid()) return;
  shHistory->setCurrentIndex(index);
  // Kept persistent because the action runs after popup() has returned. A queued refresh may
  // rebuild the model meanwhile; the index is then invalid, and OpenNode and DeleteNode do
  // nothing.
  historyNode = index;
  const bool leaf = Level(index) == 3;
  pmHistory->clear();
  pmHistory->addAction(Text("HistoryOpen"), this, [this] { OpenNode(historyNode); });
  if (leaf) {
    pmHistory->addAction(Text("HistoryOpenInNewWindow"), this, [this] {
      if (const QString address = AddressOf(historyNode); !address.isEmpty()) FHost.OpenInNewTab(address);
    });
    pmHistory->addAction(Text("HistoryCopy"), this,
                         [this] { QGuiApplication::clipboard()->setText(AddressOf(historyNode)); });
  }
  pmHistory->addSeparator();
  pmHistory->addAction(Text("HistoryDelete"), this, [this] { DeleteNode(historyNode); });
  if (leaf) {
    pmHistory->addSeparator();
    pmHistory->addAction(Text("HistoryProperties"), this, [this] { ShowProperties(historyNode); });
  }
  pmHistory->popup(shHistory->viewport()->mapToGlobal(pos));
}

void THistoryPage::ShowProperties(const QModelIndex& index) {
  const QString address = AddressOf(index);
  for (const THistoryEntry& entry : FStore.Find(address, 50)) {
    // Find searches by text and can return other entries too, so only an exact address counts.
    // Without one, no dialog appears.
    if (entry.Url != address) continue;
    const QString message = Text("HistoryPropertiesText")
                                .arg(entry.Title.toHtmlEscaped(), entry.Url.toHtmlEscaped())
                                .arg(entry.VisitCount)
                                .arg(QLocale().toString(entry.LastVisit, QLocale::LongFormat).toHtmlEscaped());
    Confirm(this, Text("HistoryProperties"), QString(), message, Language().GetGlobalText("OK"), QString(), QString());
    return;
  }
}

void THistoryPage::ShowFind(bool on) {
  // Only the visible widget is switched, so the tree keeps its open nodes while the search is
  // shown. The cast gives both branches one common type.
  FStack->setCurrentWidget(on ? static_cast<QWidget*>(FFind) : shHistory);
  if (on) FFind->Edit()->setFocus();
}

void THistoryPage::Find(const QString& text) {
  QList<TFindPanel::TResult> results;
  for (const THistoryEntry& entry : FStore.Find(text))
    results.append({entry.Title.isEmpty() ? entry.Url : entry.Title, entry.Url});
  FFind->ShowResults(results);
}
