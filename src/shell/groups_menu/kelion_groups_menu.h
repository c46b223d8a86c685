#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;

// The KelionGroups menu: its fixed items (the group commands and a
// separator), then the content of the KelionGroups folder, rebuilt when the
// menu opens after it was marked: one submenu per subfolder, filled the
// first time it opens (a disabled "empty" item when it holds nothing), then
// one item per group file; choosing a group emits GroupChosen with its path.
class TKelionGroupsMenu : public QObject {
  Q_OBJECT
 public:
  TKelionGroupsMenu(QMenu* menu, const QList<QAction*>& fixedItems, const QString& folder);

  void MarkForRebuild() { FRebuild = true; }
  bool RebuildMarked() const { return FRebuild; }
  QMenu* Menu() const { return FMenu; }

 Q_SIGNALS:
  void GroupChosen(const QString& path);

 private:
  void MenuOpening();
  void FillFolder(QMenu* menu, const QString& folder);
  void AddFolderSubmenu(QMenu* menu, const QString& caption, const QString& folder);

  QMenu* FMenu;
  QString FFolder;
  bool FRebuild = true;
};
