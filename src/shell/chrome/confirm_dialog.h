#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

// The answer of the confirmation dialog: whether OK closed it, and the check
// box's state however it was closed.
struct TConfirmResult {
  bool Accepted = false;
  bool Checked = false;
};

// The one way the program asks a question or shows a message: a modal
// dialog centred on its owner, in the owner's font, with the application's
// icon, a caption, a bold title, a message in simple HTML, an optional check
// box and up to two buttons. A null text leaves its element out; without a
// title the message takes the title's place. Outside text put into the
// message must be escaped by the caller (QString::toHtmlEscaped).
TConfirmResult Confirm(QWidget* owner, const QString& caption, const QString& title, const QString& message,
                       const QString& okText, const QString& cancelText, const QString& checkText,
                       bool initialCheck = false);

// The About box: product, version, maker and the page engine's version.
void ShowAbout(QWidget* owner);

// A failure the user must hear of (a file that could not be written): its
// message, with the program's name as caption and one OK button.
void ShowError(QWidget* owner, const QString& message);

// The dialog behind Confirm, for code that needs the window itself.
class TfrmConfirm : public QDialog {
  Q_OBJECT
 public:
  TfrmConfirm(QWidget* owner, const QString& caption, const QString& title, const QString& message,
              const QString& okText, const QString& cancelText, const QString& checkText, bool initialCheck);

  // The check box's state; false without a check box.
  bool Checked() const;

  // The parts; null when left out.
  QLabel* TitleLabel() const { return FTitle; }
  QLabel* MessageLabel() const { return FMessage; }
  QCheckBox* CheckBox() const { return FCheck; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

 private:
  QLabel* FTitle = nullptr;
  QLabel* FMessage = nullptr;
  QCheckBox* FCheck = nullptr;
  QPushButton* FOk = nullptr;
  QPushButton* FCancel = nullptr;
};
