#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QWidget>

#include "browsing/url_history/history_periods.h"

class QAction;
class QMenu;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class TFindPanel;
class THistoryStore;
class TSliderHost;

// The side bar's history: a tree of the days and weeks with visits, the
// sites visited in each and their pages (level 3), read from the history
// store as nodes open; and a search over titles and addresses. A mouse press
// on a page opens it; on another node it opens or closes the node.
class THistoryPage : public QWidget {
  Q_OBJECT

 public:
  THistoryPage(TSliderHost& host, THistoryStore& store, QWidget* parent = nullptr);

  // Reads the periods again; the first call also sets the page up.
  void Reload();
  // Reads again, keeping the nodes that were open and the selection.
  void RefreshKeepingState();
  bool Loaded() const { return FLoaded; }
  QTreeView* Tree() const { return shHistory; }
  QStandardItemModel* Model() const { return FModel; }
  TFindPanel* FindPanel() const { return FFind; }
  // The node of a page at its level; 1 periods, 2 sites, 3 pages.
  static int Level(const QModelIndex& index);
  static QString AddressOf(const QModelIndex& index);
  // What a node's context menu does, for the node the menu opened on.
  void OpenNode(const QModelIndex& index);
  void DeleteNode(const QModelIndex& index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill(QStandardItem* node);
  void ShowContextMenu(const QPoint& pos);
  void ShowProperties(const QModelIndex& index);
  void ShowFind(bool on);
  void Find(const QString& text);
  void Open(const QString& address);
  THistoryPeriod PeriodOf(const QModelIndex& index) const;

  TSliderHost& FHost;
  THistoryStore& FStore;
  QTreeView* shHistory;
  QStandardItemModel* FModel;
  TFindPanel* FFind;
  QStackedWidget* FStack;
  QMenu* pmHistory;
  QList<THistoryPeriod> FPeriods;
  QPersistentModelIndex historyNode;
  bool FLoaded = false;
  bool FRefreshPending = false;
};

// The caption of a period in the tree.
QString PeriodCaption(const THistoryPeriod& period);
