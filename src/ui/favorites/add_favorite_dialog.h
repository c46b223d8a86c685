#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// Add Favorite: a name proposed from the page's title, the address, and the
// folder it goes into (the favorites folder or one below it, a new folder
// can be made here). OK writes the shortcut; a name in use asks before the
// favorite of that name is replaced.
class TfrmAddFavorite : public QDialog {
  Q_OBJECT
 public:
  TfrmAddFavorite(const QString& favoritesFolder, const QString& title, const QString& url,
                  const QString& initialFolder, QWidget* owner);

  QString ChosenFolder() const;
  // The shortcut written by OK; empty before.
  const QString& SavedPath() const { return FSavedPath; }

  // Asks whether a favorite of the name may be replaced; the default asks
  // the user. Tests answer for them.
  std::function<bool(const QString& name)> ConfirmReplace;

  void accept() override;

 private:
  void FillFolders(QTreeWidgetItem* item, const QString& folder, int depth);
  void NewFolder();

  QString FRoot;
  QLineEdit* FName;
  QLineEdit* FAddress;
  QTreeWidget* FFolders;
  QString FSavedPath;
};

// Shows Add Favorite for the page and answers the path written, or empty
// when it was cancelled. `initialFolder` empty: the favorites folder.
QString AddFavorite(QWidget* owner, const QString& favoritesFolder, const QString& title, const QString& url,
                    const QString& initialFolder = QString());
