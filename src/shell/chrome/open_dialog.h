#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QPushButton;

// The answer of the Open dialog. NewTab is the check box's state however the
// dialog ended, so that it can be kept.
struct TOpenResult {
  bool Accepted = false;
  QString Text;
  bool NewTab = false;
};

// The Open dialog: an editable list of addresses, a Browse button for a
// local file, and whether to open in a new tab. OK needs some text.
class TfrmOpen : public QDialog {
  Q_OBJECT
 public:
  TfrmOpen(QWidget* owner, const QStringList& history, bool newTabPreset);

  QString Text() const;
  bool NewTab() const;

  QComboBox* AddressBox() const { return FAddress; }
  QCheckBox* NewTabBox() const { return FNewTab; }
  QPushButton* OkButton() const { return FOk; }

 private:
  void Browse();
  void UpdateOk();

  QComboBox* FAddress;
  QCheckBox* FNewTab;
  QPushButton* FOk;
};

TOpenResult AskOpen(QWidget* owner, const QStringList& history, bool newTabPreset);
