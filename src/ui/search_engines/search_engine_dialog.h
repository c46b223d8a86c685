#pragma once

#include <QDialog>

#include "address/search_lists.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The editor shared by the six keyword lists. It works on a copy of the
// list: rows are added, changed, removed, moved and sorted in the window, and
// only OK writes them to the list file, in row order.
class TfrmSearchEngine : public QDialog {
  Q_OBJECT

 public:
  // Loads the mode's list (its first load may write the file from the
  // default data); throws EFileError when the file cannot be read.
  TfrmSearchEngine(TSearchListMode mode, QWidget* parent = nullptr);

  TSearchListMode Mode() const { return FMode; }
  // The rows as list lines, title "=" location.
  QStringList Lines() const;

  void reject() override;

 private:
  void BuildLayout();
  void LoadRows();
  void UpdateButtons();
  void ShowEditGroup(bool show);
  void cmdInsertClick();
  void cmdUpdateClick();
  void cmdUrlInsertClick();
  void cmdUrlCancelClick();
  void cmdDeleteClick();
  void MoveSelected(int step);
  void cmdSortClick();
  void cmdOkClick();
  QTreeWidgetItem* SelectedRow() const;

  TSearchListMode FMode;
  QTreeWidget* lstEngines = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* edtTitle = nullptr;
  QLineEdit* edtLocation = nullptr;
  QPushButton* cmdUrlInsert = nullptr;
  QPushButton* cmdUrlCancel = nullptr;
  QPushButton* cmdInsert = nullptr;
  QPushButton* cmdUpdate = nullptr;
  QPushButton* cmdDelete = nullptr;
  QPushButton* cmdUp = nullptr;
  QPushButton* cmdDown = nullptr;
  QPushButton* cmdSort = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;
  QTreeWidgetItem* FUpdatedRow = nullptr;
  bool FInserting = false;
};

// Shows the editor for the mode; true when OK saved the list. A list that
// cannot be read or saved throws EFileError.
bool EditSearchList(TSearchListMode mode, QWidget* parent);
