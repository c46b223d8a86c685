#pragma once

#include <QDialog>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// What an item's commands hand to the rest of the program.
struct TItemHost {
  // A shortcut's target, in the active tab or a new one.
  std::function<void(const QString& address, bool newTab)> OpenAddress;
  // A document or folder for the desktop; by default the desktop's handler.
  std::function<void(const QString& path)> OpenFile;
};

// The menu of one favorite, file or folder given by its path: Open, Open in
// New Tab (shortcuts), Rename (the extension is kept), Delete (to the
// desktop's trash), Copy Address, Properties. Entries of `extra` follow
// after a separator.
class TItemMenu : public QMenu {
  Q_OBJECT
 public:
  TItemMenu(const QString& path, TItemHost host, QWidget* owner, const QList<QAction*>& extra = {});

 private:
  void Open(bool newTab);
  void CopyAddress();

  QString FPath;
  TItemHost FHost;
  QWidget* FOwner;
};

// Shows the item's menu at the screen point and runs what is chosen. False
// when the path names nothing.
bool ShowItemMenu(const QString& path, QWidget* owner, const QPoint& globalPos, const TItemHost& host,
                  const QList<QAction*>& extra = {});

// Asks for a new name (proposing the present one without its extension) and
// renames; a name that cannot be used is told and changes nothing. Answers
// whether it was renamed.
bool RenameItem(QWidget* owner, const QString& path);

// Asks for a folder name and makes that folder in `parent`; a failure is
// told. Answers the new folder's path, empty when cancelled or failed.
QString NewFavoritesFolder(QWidget* owner, const QString& parent);

// Moves the item to the desktop's trash; a failure is told.
bool DeleteItem(QWidget* owner, const QString& path);

// A problem with the favorites, told in a message box of plain text.
void TellFavoritesProblem(QWidget* owner, const QString& message);

// The address an item stands for: a shortcut's target, else its file address.
QString ItemAddress(const QString& path);

// Name, folder and target of an item; a shortcut's target can be changed.
class TfrmItemProperties : public QDialog {
  Q_OBJECT
 public:
  TfrmItemProperties(const QString& path, QWidget* owner);

  // Writes a changed target of a shortcut; a failure is told and keeps the
  // dialog open.
  void accept() override;

 private:
  QString FPath;
  QLineEdit* FTarget;
};
