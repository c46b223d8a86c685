#pragma once

#include <QPersistentModelIndex>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class TFolderTree;
class TSliderHost;

// The side bar's KelionGroups: a tree of the KelionGroups folder. A double
// click or Enter on a group opens it; its menu opens, renames, deletes (to
// the desktop's trash) and, through the groups' own dialogs, organizes and
// sends a group. Every change asks the window to rebuild its KelionGroups
// menu.
class TGroupsPage : public QWidget {
  Q_OBJECT

 public:
  TGroupsPage(TSliderHost& host, QWidget* parent = nullptr);

  void Reload();
  bool Loaded() const { return FLoaded; }
  TFolderTree* Tree() const { return shKelionGroups; }

  // The menu's commands, for the node the menu was opened on.
  void OpenNode(const QModelIndex& index);
  void RenameNode(const QModelIndex& index);
  void DeleteNode(const QModelIndex& index);
  // The new name of a group file, asked of the user; a test answers it.
  std::function<QString(const QString& proposed, bool& ok)> AskNewName;

 Q_SIGNALS:
  // The groups' own dialogs.
  void OrganizeGroupRequested(const QString& path);
  void SendGroupRequested(const QString& path);
  // The folder changed: the window's KelionGroups menu is out of date
  // (rebuildNow: rebuild it at once).
  void GroupsChanged(bool rebuildNow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowContextMenu(const QPoint& pos);
  void OpenIfGroup(const QModelIndex& index);
  bool Receives(const char* signal) const;

  TSliderHost& FHost;
  TFolderTree* shKelionGroups;
  QMenu* pmKelionGroups;
  QPersistentModelIndex groupNode;
  bool FLoaded = false;
};
