#pragma once

#include <QDialog>
#include <QSet>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The dialog's two lists: the addresses the blocker answers with the empty
// image, and the popup list.
enum class TBlockListMode { AddressBlocking = 0, PopupList = 1 };

// What the dialog shows and, on OK, gives back. The popup switches are
// shown in the popup mode only.
struct TBlockListState {
  bool Use = true;
  bool BlockUnrequested = true;
  bool BlockPlaySound = true;
  QStringList Entries;
  int BlockedTotal = 0;  // shown in the count label
};

// The list editor for one list: entries are inserted lower-cased (as the
// addresses they are matched against) and kept sorted without duplicates.
// It works on a copy; the caller stores the result when it was accepted.
class TfrmBlockList : public QDialog {
  Q_OBJECT

 public:
  TfrmBlockList(QWidget* owner, TBlockListMode mode, const TBlockListState& state);

  TBlockListState State() const;
  bool ListChanged() const { return FChanged; }

  // Controls, for the window's tests.
  QLineEdit* Edit() const { return edtUrl; }
  QListWidget* List() const { return lstUrl; }
  QPushButton* InsertButton() const { return btnInsertUrl; }
  QPushButton* DeleteButton() const { return btnDeleteUrl; }
  QPushButton* ImportButton() const { return btnImport; }

  // Adds the entries a hosts file or adblock-style list at path means. The
  // message that tells how many were added and how many lines were skipped,
  // or why the file could not be read.
  QString ImportFile(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Insert();
  void Delete();
  void Import();
  // Adds entry unless an equal one is listed; true when it was added.
  bool AddEntry(const QString& entry);
  QString Text(const QString& key) const;

  TBlockListMode FMode;
  QString FSection;
  bool FChanged = false;
  QSet<QString> FListed;
  QCheckBox* chkUse = nullptr;
  QCheckBox* chkBlockUnrequested = nullptr;
  QCheckBox* chkBlockPlaySound = nullptr;
  QLineEdit* edtUrl = nullptr;
  QListWidget* lstUrl = nullptr;
  QPushButton* btnInsertUrl = nullptr;
  QPushButton* btnDeleteUrl = nullptr;
  QPushButton* btnImport = nullptr;
  QLabel* lblBlockCount = nullptr;
};
