#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include "favorites/folder_level.h"

class QAction;
class QMenu;
class QProxyStyle;

// Fills menus from favorites folders: one level at a time, each subfolder a
// submenu with a placeholder entry that is replaced by the folder's content
// the first time the submenu opens. Entries keep their target in their
// status tip (shown in the status bar) and their path in their data; a right
// click on an entry asks for the item's menu.
class TFolderMenuFiller : public QObject {
  Q_OBJECT
 public:
  struct TStyle {
    bool ShowOpenAll = false;
    bool LinksForm = false;  // the links bar's captions and hints
    bool UseIcons = true;    // the desktop's icons instead of the built-in ones
    bool Columns = false;    // long menus break into columns instead of scrolling
  };

  explicit TFolderMenuFiller(QObject* parent = nullptr);

  void SetStyle(const TStyle& style) { FStyle = style; }
  const TStyle& Style() const { return FStyle; }

  // Appends one level of the folder to the menu; a submenu's level starts
  // with Open all when the style shows it, a top level (which has its own)
  // never does. Answers the number of entries added.
  int FillLevel(QMenu* menu, const QString& folder, bool topLevel = false);

  // Makes a menu behave as a favorites menu: scrolling or columns as the
  // style says, right clicks on its entries reported.
  void Adopt(QMenu* menu);

  // The folder a submenu was made for; empty for other menus.
  static QString FolderOf(const QMenu* menu);

 Q_SIGNALS:
  // A file entry was chosen: its hint.
  void EntryChosen(const QString& hint);
  // The Open-all entry of a folder's menu was chosen.
  void OpenAllChosen(const QString& folder);
  // A right click on an entry that stands for a file or folder.
  void ItemMenuRequested(const QString& path, const QPoint& globalPos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddEntry(QMenu* menu, const TFolderEntry& entry);
  void FillOnFirstShow(QMenu* submenu);

  TStyle FStyle;
  QProxyStyle* FScrolling;
};
