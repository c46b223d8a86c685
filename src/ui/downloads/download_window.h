#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "browsing/downloads/transfer_rate.h"
#include "browsing/engine/download.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// What the download window asks of the desktop; tests replace it.
struct TDownloadDesktop {
  // The path to save to, or empty when the user backs out. The default is a
  // file dialog that asks before replacing a file.
  std::function<QString(QWidget* owner, const QString& suggestedPath)> ChooseSaveTarget;
  std::function<bool(const QString& path)> OpenDocument;
  std::function<bool(const QString& folder)> ExploreFolder;
};
TDownloadDesktop DefaultDownloadDesktop();

// The window of one download, as a stage at a time: the question "open or
// save?" with the file's name, type, source and size; then the transfer with
// its progress, rate and time left; then the finished file (open it, show
// its folder) or the failure. Made while the download is announced, it
// claims it and answers later, when the user does: nothing waits for the
// user (the data already arrives meanwhile). Closing the window before the
// transfer ends cancels it, or refuses the download while it is asked. The
// window deletes itself, and its download, when it closes.
class TfrmDownload : public QDialog {
  Q_OBJECT

 public:
  enum class TStage { Question, Transfer, Done, Failed };

  TfrmDownload(TDownload* download, TDownloadDesktop desktop, QWidget* owner);
  ~TfrmDownload() override;

  TStage Stage() const { return FStage; }

 private:
  void BuildLayout();
  void ConnectDownload();
  void btnSaveClick();
  void btnOpenClick();
  void btnCancelClick();
  void btnOpenFolderClick();
  // A target that cannot be made is shown and the question stays.
  void StartTransfer(const QString& target, TExistingFile existing);
  void OnProgress();
  void OnFinished();
  void OnFailed(const QString& reason);
  void OpenFile();
  void ShowStage(TStage stage);
  void ShowMessage(const QString& text);
  void ShowFigures();

  QPointer<TDownload> FDownload;
  TDownloadDesktop FDesktop;
  TStage FStage = TStage::Question;
  bool FOpenWhenDone = false;
  TTransferRate FRate;
  QElapsedTimer FClock;
  QTimer FStallTimer;

  QLabel* lblTitle;
  QLabel* lblName;
  QLabel* lblType;
  QLabel* lblFrom;
  QLabel* lblSizeCaption;
  QLabel* lblSize;
  QLabel* lblRateCaption;
  QLabel* lblRate;
  QLabel* lblTimeLeftCaption;
  QLabel* lblTimeLeft;
  QLabel* lblSavedToCaption;
  QLabel* lblSavedTo;
  QLabel* lblMessage;
  QProgressBar* pbProgress;
  QCheckBox* chkCloseWhenDone;
  QPushButton* btnOpen;
  QPushButton* btnSave;
  QPushButton* btnOpenFolder;
  QPushButton* btnCancel;
  QPushButton* btnClose;
};

// Opens a download window for every download a page asks for. Call once at
// start, after the language is installed; files opened from downloads in
// earlier days are removed then.
void InstallDownloadWindows();
