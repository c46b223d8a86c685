#pragma once

#include <QPoint>
#include <QString>
#include <QToolBar>

#include "ui/favorites/folder_menu.h"

class QAction;
class QMenu;
class TFolderWatcher;

// The links bar: the Links folder of the favorites as a tool bar, a button
// per entry. Folder buttons drop down their content (filled when first
// opened); the bar's overflow button offers the entries that do not fit.
// The bar rebuilds itself when the folder changes.
class TLinksBar : public QToolBar {
  Q_OBJECT
 public:
  explicit TLinksBar(QWidget* parent = nullptr);

  // The Links folder; a folder that does not exist leaves the bar empty.
  void SetFolder(const QString& folder);
  const QString& Folder() const { return FFolder; }
  void SetStyle(const TFolderMenuFiller::TStyle& style);

  void Rebuild();

  TFolderMenuFiller& Filler() { return *FFiller; }
  // The buttons' entries in order: their captions.
  QStringList ButtonCaptions() const;

 Q_SIGNALS:
  // A link or an Open-all entry was chosen: its target.
  void LinkClicked(const QString& target);
  // The item menu is wanted for the path (a button's entry, or the Links
  // folder itself beside the buttons).
  void ItemMenuRequested(const QString& path, const QPoint& globalPos);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TFolderMenuFiller* FFiller;
  TFolderWatcher* FWatcher;
  QString FFolder;
};
