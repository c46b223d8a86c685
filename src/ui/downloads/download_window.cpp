/*
 * Takes one download from the question to the saved file. Save and Open both go through
 * StartTransfer; after that the download's signals drive the window, and ShowStage decides which
 * controls each stage shows while ShowFigures fills in the numbers. FDownload becomes null when
 * the download is refused or destroyed, so code that can run after that tests it first.
 * InstallDownloadWindows connects the engine's announcements to new windows.
 */
#include "ui/downloads/download_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "browsing/downloads/download_folders.h"
#include "browsing/downloads/download_texts.h"
#include "platform/launcher.h"
#include "settings/language.h"
#include "settings/used_folders.h"
#include "ui/language/widget_translation.h"
#include "util/errors.h"

namespace {
// How often the figures are refreshed while no data arrives.
constexpr int kStallCheckMs = 1000;

QString AskSaveTarget(QWidget* owner, const QString& suggestedPath) {
  return QFileDialog::getSaveFileName(owner, Language().GetText("DOWNLOADS", "SaveCaption"), suggestedPath);
}

QLabel* ValueLabel(const char* objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The name, type and address come from the site; with automatic format detection, text that
  // looks like markup would be shown as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setMinimumWidth(320);
  return label;
}

QPushButton* Button(const char* objectName, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  return button;
}
}  // namespace

// The functions are matched to the fields by position. The last two fields have the same type, so
// swapping them would still compile.
TDownloadDesktop DefaultDownloadDesktop() { return {AskSaveTarget, OpenDocument, ExploreFolder}; }

TfrmDownload::TfrmDownload(TDownload* download, TDownloadDesktop desktop, QWidget* owner)
    : QDialog(owner), FDownload(download), FDesktop(std::move(desktop)) {
  setAttribute(Qt::WA_DeleteOnClose);
  BuildLayout();
  TranslateForm(this, "DOWNLOADS");
  // Connected before the claim, so that no signal sent from then on is missed.
  ConnectDownload();
  if (FDownload->Claim()) {
    ShowStage(TStage::Question);
    return;
  }
  // The announcement refuses and deletes what nobody could take; the
  // reason stays shown.
  ShowMessage(FDownload->ErrorText());
  // The download's destroyed signal is connected to close, so without this its deletion would
  // close the window and take the reason with it. The null pointer then keeps the destructor from
  // touching it.
  FDownload->disconnect(this);
  FDownload = nullptr;
  ShowStage(TStage::Failed);
}

// Runs for any way the window goes, also when its owner is deleted. deleteLater puts the deletion
// off until the event loop runs again, so a handler of the download that is still on the stack can
// finish.
TfrmDownload::~TfrmDownload() {
  if (!FDownload) return;
  FDownload->Cancel();
  FDownload->deleteLater();
}

void TfrmDownload::BuildLayout() {
  setWindowTitle("__Caption");
  lblTitle = new QLabel(this);
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);

  auto* grid = new QGridLayout;
  // Adds one caption and value pair. The row number is read once, before the label is added,
  // because adding it makes the grid grow and a second reading would put the value a row lower.
  // The caption is returned for the rows that ShowStage hides.
  auto row = [&](const char* caption, const char* objectName, QLabel*& value) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    value = ValueLabel(objectName, this);
    const int at = grid->rowCount();
    grid->addWidget(label, at, 0, Qt::AlignTop);
    grid->addWidget(value, at, 1);
    return label;
  };
  row("__Name", "lblName", lblName);
  row("__Type", "lblType", lblType);
  row("__From", "lblFrom", lblFrom);
  lblSizeCaption = row("__Size", "lblSize", lblSize);
  lblRateCaption = row("__TransferRate", "lblRate", lblRate);
  lblTimeLeftCaption = row("__TimeLeft", "lblTimeLeft", lblTimeLeft);
  lblSavedToCaption = row("__SavedTo", "lblSavedTo", lblSavedTo);

  pbProgress = new QProgressBar(this);
  lblMessage = ValueLabel("lblMessage", this);
  chkCloseWhenDone = new QCheckBox("__CloseWhenDone", this);
  btnOpen = Button("btnOpen", "__Open", this);
  btnSave = Button("btnSave", "__Save", this);
  btnOpenFolder = Button("btnOpenFolder", "__OpenFolder", this);
  btnCancel = Button("btnCancel", "~~Cancel", this);
  btnClose = Button("btnClose", "~~Close", this);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {btnOpen, btnSave, btnOpenFolder, btnCancel, btnClose}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addLayout(grid);
  layout->addWidget(pbProgress);
  layout->addWidget(lblMessage);
  layout->addWidget(chkCloseWhenDone);
  layout->addLayout(buttons);

  connect(btnSave, &QPushButton::clicked, this, &TfrmDownload::btnSaveClick);
  connect(btnOpen, &QPushButton::clicked, this, &TfrmDownload::btnOpenClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmDownload::btnCancelClick);
  connect(btnOpenFolder, &QPushButton::clicked, this, &TfrmDownload::btnOpenFolderClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
  // However the window closes (its buttons, Esc, the title bar), a running
  // transfer ends with it.
  connect(this, &QDialog::finished, this, [this] {
    // Only a running transfer is cancelled at this point; a question left open is refused by the
    // destructor.
    if (FDownload && FStage == TStage::Transfer) FDownload->Cancel();
  });
}

void TfrmDownload::ConnectDownload() {
  lblName->setText(FDownload->FileName());
  lblType->setText(FDownload->MimeType());
  lblFrom->setText(FDownload->SourceUrl());
  connect(FDownload, &TDownload::Progress, this, &TfrmDownload::OnProgress);
  connect(FDownload, &TDownload::Finished, this, &TfrmDownload::OnFinished);
  connect(FDownload, &TDownload::Failed, this, &TfrmDownload::OnFailed);
  connect(FDownload, &TDownload::Cancelled, this, &QDialog::close);
  // Qt clears QPointers before it sends destroyed, so FDownload is already null when the window
  // closes this way.
  connect(FDownload, &QObject::destroyed, this, &QDialog::close);
  FStallTimer.setInterval(kStallCheckMs);
  // The same handler as for arriving data: when the transfer stalls, FRate still gets samples with
  // a later time and an unchanged byte count, and the shown figures follow.
  connect(&FStallTimer, &QTimer::timeout, this, &TfrmDownload::OnProgress);
}

void TfrmDownload::btnSaveClick() {
  const QString suggested = QDir(DownloadFolder()).filePath(FDownload->FileName());
  const QString target = FDesktop.ChooseSaveTarget(this, suggested);
  // The user backed out of the file dialog; the question stays open and nothing has changed.
  if (target.isEmpty()) return;
  RememberUsedFolder(target);
  // The file dialog asked before a file was replaced.
  StartTransfer(target, TExistingFile::Replace);
}

void TfrmDownload::btnOpenClick() {
  // The button serves two stages: in Done it opens the saved file, in Question it starts a
  // transfer that opens the file at its end.
  if (FStage == TStage::Done) {
    OpenFile();
    return;
  }
  FOpenWhenDone = true;
  // No file dialog has asked about replacing here, so an existing file is kept.
  StartTransfer(QDir(OpenedDownloadsFolder()).filePath(FDownload->FileName()), TExistingFile::Keep);
}

void TfrmDownload::btnCancelClick() {
  if (FDownload) FDownload->Cancel();
  // Closes the window also when the download is already gone and can send no Cancelled signal.
  close();
}

void TfrmDownload::btnOpenFolderClick() {
  if (!FDownload) return;
  const QString folder = QFileInfo(FDownload->TargetPath()).absolutePath();
  if (!FDesktop.ExploreFolder(folder))
    ShowMessage(Language().GetText("DOWNLOADS", "FolderOpenFailed").replace("%s", QDir::toNativeSeparators(folder)));
}

void TfrmDownload::StartTransfer(const QString& target, TExistingFile existing) {
  try {
    FDownload->Accept(target, existing);
  } catch (const EVarkelionError& error) {
    // The request is still open: the user may choose another place, or Save
    // instead of Open.
    FOpenWhenDone = false;
    ShowMessage(error.Message());
    adjustSize();
    return;
  }
  // Accept can return with the download no longer in progress. Going on would start the stall
  // timer and show the Transfer stage for a download that is not transferring.
  if (FDownload->State() != TDownloadState::InProgress) return;
  ShowMessage({});
  FClock.start();
  // Data may have arrived while the question was open. If 3 MB is already there, the first sample
  // is 3 MB at time 0, a starting count and not the work of the first second.
  FRate.AddSample(0, FDownload->ReceivedBytes());
  FStallTimer.start();
  ShowStage(TStage::Transfer);
}

// While the question is open the size may become known.
void TfrmDownload::OnProgress() {
  if (FStage == TStage::Transfer) FRate.AddSample(FClock.elapsed(), FDownload->ReceivedBytes());
  ShowFigures();
}

void TfrmDownload::OnFinished() {
  FStallTimer.stop();
  lblSavedTo->setText(QDir::toNativeSeparators(FDownload->TargetPath()));
  ShowStage(TStage::Done);
  if (FOpenWhenDone) OpenFile();
  // OpenFile comes first because it leaves a message when it fails; the window then stays open to
  // show it, even with the box checked.
  if (chkCloseWhenDone->isChecked() && lblMessage->text().isEmpty()) close();
}

void TfrmDownload::OnFailed(const QString& reason) {
  FStallTimer.stop();
  // The text is set before the stage, so that ShowStage fits the window's size to it.
  ShowMessage(reason);
  ShowStage(TStage::Failed);
}

void TfrmDownload::OpenFile() {
  if (!FDesktop.OpenDocument(FDownload->TargetPath()))
    ShowMessage(Language().GetText("DOWNLOADS", "OpenFailed"));
}

void TfrmDownload::ShowStage(TStage stage) {
  FStage = stage;
  const bool question = stage == TStage::Question;
  const bool transfer = stage == TStage::Transfer;
  const bool done = stage == TStage::Done;
  switch (stage) {
    case TStage::Question: lblTitle->setText(Language().GetText("DOWNLOADS", "Question")); break;
    case TStage::Transfer: lblTitle->setText(Language().GetText("DOWNLOADS", "Saving")); break;
    case TStage::Done: lblTitle->setText(Language().GetText("DOWNLOADS", "Complete")); break;
    case TStage::Failed: lblTitle->setText(Language().GetText("DOWNLOADS", "FailedTitle")); break;
  }
  const std::initializer_list<QWidget*> transferRows{lblRateCaption,     lblRate,    lblTimeLeftCaption,
                                                     lblTimeLeft,        pbProgress, chkCloseWhenDone};
  for (QWidget* widget : transferRows) widget->setVisible(transfer);
  lblSavedToCaption->setVisible(done);
  lblSavedTo->setVisible(done);
  lblMessage->setVisible(!lblMessage->text().isEmpty());
  btnOpen->setVisible(question || done);
  btnSave->setVisible(question);
  btnOpenFolder->setVisible(done);
  btnCancel->setVisible(question || transfer);
  btnClose->setVisible(done || stage == TStage::Failed);
  (question ? btnSave : (transfer ? btnCancel : btnClose))->setDefault(true);
  // ShowFigures chooses what to show by FStage, so it must come after the new stage is stored.
  ShowFigures();
  adjustSize();
}

void TfrmDownload::ShowMessage(const QString& text) {
  lblMessage->setText(text);
  lblMessage->setVisible(!text.isEmpty());
}

void TfrmDownload::ShowFigures() {
  // Reached with null when the claim failed, as ShowStage is called for the Failed stage after the
  // pointer is cleared.
  if (!FDownload) return;
  const qint64 total = FDownload->TotalBytes();
  if (FStage == TStage::Question || FStage == TStage::Done) {
    lblSize->setText(SizeText(total));
    return;
  }
  lblSize->setText(ProgressText(FDownload->ReceivedBytes(), total));
  lblRate->setText(RateText(FRate.BytesPerSecond()));
  lblTimeLeft->setText(TimeLeftText(FRate.SecondsLeft(total)));
  // A busy bar while the size is unknown.
  pbProgress->setRange(0, total > 0 ? 1000 : 0);
  // The bar takes int values, which a large file's byte count can exceed, so it runs in
  // thousandths: 2,500,000 of 10,000,000 bytes gives 250. The product is computed in 64 bits, and
  // the test also prevents a division by zero.
  if (total > 0) pbProgress->setValue(int(FDownload->ReceivedBytes() * 1000 / total));
}

namespace {
QWidget* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(widget)) return widget;
  return nullptr;
}

// The main window behind whatever is active: a download window owned by a
// dialog, or by another download's window, would go when that one closes.
// A page may start a download while another program has the focus.
QWidget* DownloadOwner() {
  // From a dialog owned by the main window the loop climbs to the main window itself. With no
  // active window MainWindow searches for one; if that finds none, the download window has no
  // owner.
  QWidget* owner = QApplication::activeWindow();
  while (owner && owner->parentWidget()) owner = owner->parentWidget()->window();
  return owner ? owner : MainWindow();
}
}  // namespace

void InstallDownloadWindows() {
  RemoveOldDownloadFiles();
  QObject::connect(&EngineDownloads(), &TEngineDownloads::DownloadRequested, &EngineDownloads(),
                   [](TDownload* download) {
                     // The constructor claims the download, so the window is made right in the
                     // handler, while the announcement is still going on. No pointer is kept,
                     // since the window deletes itself on closing.
                     auto* window = new TfrmDownload(download, DefaultDownloadDesktop(), DownloadOwner());
                     window->show();
                     window->raise();
                     window->activateWindow();
                   });
}
