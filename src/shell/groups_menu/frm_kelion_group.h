#pragma once

#include <QDialog>
#include <QString>

#include "groups/group_rows.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The organize dialog of one group file: its entries as rows (sticky name,
// location, locked), edited in place; OK writes the rows back into the file
// in their order, Cancel leaves it as it was.
class TfrmKelionGroup : public QDialog {
  Q_OBJECT
 public:
  TfrmKelionGroup(QWidget* owner, const QString& fileName);

  QList<TGroupRow> Rows() const;

  QTreeWidget* Sites() const { return lstSites; }
  QLineEdit* TitleEdit() const { return edtTitle; }
  QLineEdit* LocationEdit() const { return edtLocation; }
  QCheckBox* LockedBox() const { return chkTabLocked; }
  QPushButton* Button(const QString& name) const;

 private:
  void BuildForm();
  void AddRow(const TGroupRow& row);
  void ShowEditGroup(bool inserting);
  void HideEditGroup();
  void UpdateButtons();
  void cmdInsertClick();
  void cmdUpdateClick();
  void cmdUrlInsertClick();
  void cmdDeleteClick();
  void MoveSelected(int step);
  void cmdOkClick();

  QString FFileName;
  QLabel* lblKelionGroupName = nullptr;
  QTreeWidget* lstSites = nullptr;
  QGroupBox* grpEdit = nullptr;
  QLineEdit* edtTitle = nullptr;
  QLineEdit* edtLocation = nullptr;
  QCheckBox* chkTabLocked = nullptr;
  QPushButton* cmdInsert = nullptr;
  QPushButton* cmdUpdate = nullptr;
  QPushButton* cmdDelete = nullptr;
  QPushButton* cmdUp = nullptr;
  QPushButton* cmdDown = nullptr;
  QPushButton* cmdUrlInsert = nullptr;
  QPushButton* cmdUrlCancel = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;
  QTreeWidgetItem* FEditedRow = nullptr;  // null while inserting
};
