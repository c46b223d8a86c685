/*
 * Lets the user choose what to clean and how, then shows the progress of a TCleanupRun. The
 * options fill the controls at construction and are written back in the destructor.
 * StartButtonClick turns the ticked boxes into steps for FRun, whose signals drive the labels and
 * the bar, while ApplyState sets the buttons and the panel for each state. With start mode 2 the
 * run is started by the first show instead of a click.
 */
#include "ui/cleanup/clean_up_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/error_boundary.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "ui/language/widget_translation.h"

namespace {
// The values are page indexes in Panels, so BuildLayout must add the pages in this order.
enum TPanel { kOptionsPanel = 0, kProgressPanel = 1 };

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QCheckBox* Box(const char* name, const char* key, QWidget* parent) {
  return Named(new QCheckBox(QString::fromLatin1(key), parent), name);
}

QLabel* PlainLabel(const char* name, QWidget* parent) {
  auto* label = Named(new QLabel(parent), name);
  // Left to itself QLabel guesses the format, and a text that looks like markup would be shown as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}
}  // namespace

TfrmCleanUp::TfrmCleanUp(int startMode, QWidget* owner, TCleanupRun::TWiperFactory makeWiper)
    : QDialog(owner), FRun(new TCleanupRun(std::move(makeWiper), this)), FStartMode(startMode) {
  setObjectName(QStringLiteral("frmCleanUp"));
  setFont(QApplication::font("QMessageBox"));
  // The controls must exist before they are translated and filled. ApplyState is called by hand at
  // the end, because the connection reports only later changes; it also gives StartButton its
  // first caption.
  BuildLayout();
  TranslateForm(this, "CLEANUP");
  ReadOptions();
  connect(FRun, &TCleanupRun::StateChanged, this, &TfrmCleanUp::ApplyState);
  connect(FRun, &TCleanupRun::StepText, StepLabel, &QLabel::setText);
  connect(FRun, &TCleanupRun::StatusText, StatusLabel, &QLabel::setText);
  connect(FRun, &TCleanupRun::CurrentText, CurrentLabel, &QLabel::setText);
  connect(FRun, &TCleanupRun::Progress, ProgressBar, &QProgressBar::setValue);
  ApplyState(TCleanupState::Idle);
}

TfrmCleanUp::~TfrmCleanUp() {
  // Runs however the dialog was closed, so the choices are kept even when nothing was cleaned. The
  // controls still exist, as child widgets are deleted after this body. The wrapper keeps an
  // exception from leaving the destructor.
  RunReportingErrors([this] { StoreOptions(); });
}

void TfrmCleanUp::BuildLayout() {
  setWindowTitle(QStringLiteral("__Caption"));
  auto* layout = new QVBoxLayout(this);
  Panels = Named(new QStackedWidget(this), "Panels");
  Panels->addWidget(BuildOptionsPanel());
  Panels->addWidget(BuildProgressPanel());
  layout->addWidget(Panels);
  CloseOnDoneCheck = Box("CloseOnDoneCheck", "__CloseOnDone", this);
  layout->addWidget(CloseOnDoneCheck);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Has no caption here because ApplyState switches it between Start and Back.
  StartButton = Named(new QPushButton(this), "StartButton");
  StopButton = Named(new QPushButton(QStringLiteral("~~Stop"), this), "StopButton");
  CloseButton = Named(new QPushButton(QStringLiteral("~~Close"), this), "CloseButton");
  for (QPushButton* button : {StartButton, StopButton, CloseButton}) buttons->addWidget(button);
  StartButton->setDefault(true);
  layout->addLayout(buttons);
  connect(StartButton, &QPushButton::clicked, this, &TfrmCleanUp::StartButtonClick);
  connect(StopButton, &QPushButton::clicked, this, &TfrmCleanUp::StopButtonClick);
  // For a visible dialog close() leads to reject(), so this way out passes the check for a running
  // step too.
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

QWidget* TfrmCleanUp::BuildOptionsPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  ChooseLabel = Named(new QLabel(QStringLiteral("__ChooseLabel"), panel), "ChooseLabel");
  QFont bold = ChooseLabel->font();
  bold.setBold(true);
  ChooseLabel->setFont(bold);
  layout->addWidget(ChooseLabel);
  CacheCheck = Box("CacheCheck", "__Cache", panel);
  HistoryCheck = Box("HistoryCheck", "__History", panel);
  CookiesCheck = Box("CookiesCheck", "__Cookies", panel);
  TypedUrlsCheck = Box("TypedUrlsCheck", "__TypedUrls", panel);
  AutoCompleteCheck = Box("AutoCompleteCheck", "__AutoComplete", panel);
  AutoCompletePasswordsCheck = Box("AutoCompletePasswordsCheck", "__AutoCompletePasswords", panel);
  LastOpenCheck = Box("LastOpenCheck", "__LastOpenSites", panel);
  for (QCheckBox* box : {CacheCheck, HistoryCheck, CookiesCheck, TypedUrlsCheck, AutoCompleteCheck,
                         AutoCompletePasswordsCheck, LastOpenCheck})
    layout->addWidget(box);
  auto* mode = new QHBoxLayout;
  mode->addWidget(Named(new QLabel(QStringLiteral("__ModeLabel"), panel), "ModeLabel"));
  ModeCombo = Named(new QComboBox(panel), "ModeCombo");
  const TStringLoader& texts = Language();
  // The order of the items must match the wipe method's values: ReadOptions uses the method as an
  // index, and StoreOptions and StartButtonClick use the index as the option's number.
  ModeCombo->addItems({texts.GetText("CLEANUP", "Mode1"), texts.GetText("CLEANUP", "Mode2"),
                       texts.GetText("CLEANUP", "Mode3")});
  mode->addWidget(ModeCombo, 1);
  layout->addLayout(mode);
  layout->addStretch();
  return panel;
}

QWidget* TfrmCleanUp::BuildProgressPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  StepLabel = PlainLabel("StepLabel", panel);
  StatusLabel = PlainLabel("StatusLabel", panel);
  CurrentLabel = PlainLabel("CurrentLabel", panel);
  // A busy bar stands for the desktop's animation of a file being deleted.
  Animator = Named(new QProgressBar(panel), "Animator");
  Animator->setTextVisible(false);
  Animator->setMaximumHeight(8);
  ProgressBar = Named(new QProgressBar(panel), "ProgressBar");
  ProgressBar->setRange(0, 100);
  for (QWidget* widget : std::initializer_list<QWidget*>{StepLabel, StatusLabel, CurrentLabel, Animator, ProgressBar})
    layout->addWidget(widget);
  layout->addStretch();
  return panel;
}

void TfrmCleanUp::ReadOptions() {
  const TVKOptions& options = Options();
  ModeCombo->setCurrentIndex(static_cast<int>(WipeMethodFromOption(options.GetInt(TIntOption::CleanMethod))));
  CacheCheck->setChecked(options.GetBool(TBoolOption::CleanCache));
  HistoryCheck->setChecked(options.GetBool(TBoolOption::CleanHistory));
  CookiesCheck->setChecked(options.GetBool(TBoolOption::CleanCookies));
  TypedUrlsCheck->setChecked(options.GetBool(TBoolOption::CleanTypedUrls));
  AutoCompleteCheck->setChecked(options.GetBool(TBoolOption::CleanAC));
  AutoCompletePasswordsCheck->setChecked(options.GetBool(TBoolOption::CleanACPasswords));
  LastOpenCheck->setChecked(options.GetBool(TBoolOption::CleanLastOpenSites));
  CloseOnDoneCheck->setChecked(options.GetBool(TBoolOption::CleanCloseOnDone));
}

void TfrmCleanUp::StoreOptions() {
  TVKOptions& options = Options();
  options.SetBool(TBoolOption::CleanCache, CacheCheck->isChecked());
  options.SetBool(TBoolOption::CleanHistory, HistoryCheck->isChecked());
  options.SetBool(TBoolOption::CleanCookies, CookiesCheck->isChecked());
  options.SetBool(TBoolOption::CleanTypedUrls, TypedUrlsCheck->isChecked());
  options.SetBool(TBoolOption::CleanAC, AutoCompleteCheck->isChecked());
  options.SetBool(TBoolOption::CleanACPasswords, AutoCompletePasswordsCheck->isChecked());
  options.SetBool(TBoolOption::CleanLastOpenSites, LastOpenCheck->isChecked());
  options.SetInt(TIntOption::CleanMethod, ModeCombo->currentIndex());
  options.SetBool(TBoolOption::CleanCloseOnDone, CloseOnDoneCheck->isChecked());
}

// Centred on the screen of the window that opened it; alone, on the screen
// the browser last used, when that one still exists.
void TfrmCleanUp::PlaceOnScreen() {
  QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
  if (!screen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int number = Options().GetInt(TIntOption::MonitorNum);
    // With two screens the numbers 0 and 1 are accepted; 2, perhaps kept from a screen since
    // removed, or a negative number falls back to the primary screen.
    screen = number >= 0 && number < screens.size() ? screens[number] : QGuiApplication::primaryScreen();
  }
  if (!screen) return;
  QRect frame = frameGeometry();
  // The frame includes the title bar and borders, and move() takes the frame's corner, so the
  // window is centred as a whole within the area that task bars leave free.
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

TCleanupChoices TfrmCleanUp::Choices() const {
  // The values are matched by position and are all bool, so the compiler would not notice two of
  // them swapped; keep the order of the members of TCleanupChoices.
  return {CacheCheck->isChecked(),        HistoryCheck->isChecked(),
          CookiesCheck->isChecked(),      TypedUrlsCheck->isChecked(),
          AutoCompleteCheck->isChecked(), AutoCompletePasswordsCheck->isChecked(),
          LastOpenCheck->isChecked()};
}

void TfrmCleanUp::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown again after being hidden. exchange lets only the first show through, so
  // a later one neither moves the window nor starts another run.
  if (!std::exchange(FFirstShow, false)) return;
  PlaceOnScreen();
  // Waits for the event loop, so that the show event is finished before the run starts or, with
  // nothing chosen, the dialog closes.
  if (FStartMode == 2) QTimer::singleShot(0, this, &TfrmCleanUp::StartButtonClick);
}

void TfrmCleanUp::StartButtonClick() {
  // In the done state this button is captioned Back, so the click leaves the finished run instead
  // of starting another.
  if (FRun->State() == TCleanupState::Done) {
    FRun->Back();
    return;
  }
  const QList<TCleanupStep> steps = StepsFromChoices(Choices());
  if (steps.isEmpty()) {
    // In start mode 2 there may have been no click to answer, so an empty choice closes the dialog
    // quietly; otherwise the user is asked to choose something.
    if (FStartMode == 2) {
      close();
      return;
    }
    const TStringLoader& texts = Language();
    Confirm(this, windowTitle(), QString(), texts.GetText("CLEANUP", "ChoosePrompt").toHtmlEscaped(),
            texts.GetGlobalText("OK"), QString(), QString());
    return;
  }
  FRun->Start(steps, WipeMethodFromOption(ModeCombo->currentIndex()));
}

void TfrmCleanUp::StopButtonClick() {
  // Once the user has stopped a run, the dialog no longer counts as self-starting: a later Start
  // with nothing chosen shows the prompt instead of closing the window.
  FStartMode = 1;
  FRun->Stop();
}

void TfrmCleanUp::ApplyState(TCleanupState state) {
  const bool running = state == TCleanupState::Running;
  const TStringLoader& texts = Language();
  StartButton->setText(texts.GetGlobalText(state == TCleanupState::Done ? "Back" : "Start"));
  StartButton->setEnabled(!running);
  StopButton->setEnabled(running);
  CloseButton->setEnabled(!running);
  // A range of 0 to 0 turns a QProgressBar into a moving busy bar; 0 to 1 with the value 0 is an
  // ordinary empty one.
  Animator->setRange(0, running ? 0 : 1);
  Animator->setValue(0);
  Animator->setVisible(running);
  // Done keeps the progress panel in view, so the last texts can still be read. The bar is reset
  // only on the return to Idle.
  Panels->setCurrentIndex(state == TCleanupState::Idle ? kOptionsPanel : kProgressPanel);
  if (state == TCleanupState::Idle) ProgressBar->setValue(0);
  // The close is queued because this slot runs inside a signal of FRun, which should finish before
  // the window goes.
  if (state == TCleanupState::Done && CloseOnDoneCheck->isChecked()) QTimer::singleShot(0, this, &QDialog::close);
}

// Closing while a step runs (the window's close box, Escape) stops it first:
// the worker is detached and ends at its next check, so nothing it reports
// reaches a closed window.
void TfrmCleanUp::reject() {
  if (FRun->State() == TCleanupState::Running) StopButtonClick();
  QDialog::reject();
}
