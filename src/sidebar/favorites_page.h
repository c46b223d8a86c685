#pragma once

#include <QWidget>

class QAction;
class QStackedWidget;
class TFindPanel;
class TFolderTree;
class TSliderHost;

// The side bar's favorites: a tree of the Favorites folder (folders and
// shortcuts, by name) or, with Find pressed, the search over it. Adding and
// organizing favorites and the menu of an item belong to the favorites
// dialogs: the page asks for them by its signals, and shows their buttons
// only when something answers them.
class TFavoritesPage : public QWidget {
  Q_OBJECT

 public:
  TFavoritesPage(TSliderHost& host, QWidget* parent = nullptr);

  // Reads the folder again (the first time: sets the tree up).
  void Reload();
  bool Loaded() const { return FLoaded; }
  TFolderTree* Tree() const { return shFavorites; }
  TFindPanel* FindPanel() const { return FFind; }

 Q_SIGNALS:
  void AddFavoriteRequested();
  void OrganizeFavoritesRequested();
  // The right button on a favorite or folder.
  void ItemMenuRequested(const QString& path, const QPoint& globalPos);

 protected:
  // The buttons whose signals have receivers are shown.
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateButtons();
  void Clicked(const QModelIndex& index);
  void OpenFile(const QString& path);
  void ShowFind(bool on);
  void Find(const QString& text);

  TSliderHost& FHost;
  TFolderTree* shFavorites;
  TFindPanel* FFind;
  QStackedWidget* FStack;
  QAction* FAdd;
  QAction* FOrganize;
  QAction* tbFindFavorite;
  bool FLoaded = false;
};
