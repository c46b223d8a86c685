#pragma once

#include <QDialog>

#include "cleanup/cleanup_run.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The cleanup window: the items to clean and the overwrite method on the
// options panel, the run's step, status, current file and progress on the
// progress panel. From the Tools menu it is modal over the browser; started
// with "--clean" or "--cleano" it is the program's only window, and with
// "--cleano" (start mode 2) its first showing presses Start at once.
class TfrmCleanUp : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmCleanUp(int startMode = 1, QWidget* owner = nullptr,
                       TCleanupRun::TWiperFactory makeWiper = MakeStepWiper);
  // Stores the boxes, the method and the close-on-done box in the options.
  ~TfrmCleanUp() override;

  TCleanupState State() const { return FRun->State(); }

  // The controls, by their form names.
  QPushButton* StartButton = nullptr;
  QPushButton* StopButton = nullptr;
  QPushButton* CloseButton = nullptr;
  QCheckBox* CloseOnDoneCheck = nullptr;
  QCheckBox* CacheCheck = nullptr;
  QCheckBox* HistoryCheck = nullptr;
  QCheckBox* CookiesCheck = nullptr;
  QCheckBox* TypedUrlsCheck = nullptr;
  QCheckBox* AutoCompleteCheck = nullptr;
  QCheckBox* AutoCompletePasswordsCheck = nullptr;
  QCheckBox* LastOpenCheck = nullptr;
  QComboBox* ModeCombo = nullptr;
  QLabel* ChooseLabel = nullptr;
  QLabel* StepLabel = nullptr;
  QLabel* StatusLabel = nullptr;
  QLabel* CurrentLabel = nullptr;
  QProgressBar* Animator = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QStackedWidget* Panels = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void BuildLayout();
  QWidget* BuildOptionsPanel();
  QWidget* BuildProgressPanel();
  void ReadOptions();
  void StoreOptions();
  void PlaceOnScreen();
  void StartButtonClick();
  void StopButtonClick();
  void ApplyState(TCleanupState state);
  TCleanupChoices Choices() const;

  TCleanupRun* FRun;
  int FStartMode;
  bool FFirstShow = true;
};
