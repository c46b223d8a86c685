#include "ui/options/options_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/options/options_host.h"

// Language section: OPTIONS

QLabel* MakeNote(const char* key, QWidget* parent) {
  auto* note = new QLabel(QString::fromLatin1(key), parent);
  note->setWordWrap(true);
  return note;
}

QRadioButton* AddRadio(QButtonGroup* group, int id, const char* name, const char* caption, QBoxLayout* column,
                       QWidget* parent) {
  auto* radio = new QRadioButton(QString::fromLatin1(caption), parent);
  radio->setObjectName(QString::fromLatin1(name));
  group->addButton(radio, id);
  column->addWidget(radio);
  return radio;
}

TOptionsPage::TOptionsPage(const char* headingKey, QWidget* parent)
    : FWidget(new QWidget(parent)), FColumn(new QVBoxLayout(FWidget)) {
  FColumn->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(QString::fromLatin1(headingKey), FWidget);
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  heading->setFont(font);
  FColumn->addWidget(heading);
  FColumn->addSpacing(6);
  FColumn->addStretch(1);
}

QCheckBox* TOptionsPage::AddCheck(const TOptionCheck& check, TOptionsControls& controls) {
  QCheckBox* box = MakeOptionCheck(check, controls, FWidget);
  Add(box);
  return box;
}

QCheckBox* TOptionsPage::AddCheck(const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), FWidget);
  box->setObjectName(QString::fromLatin1(name));
  Add(box);
  return box;
}

void TOptionsPage::Add(QWidget* widget) { FColumn->insertWidget(FColumn->count() - 1, widget); }

void TOptionsPage::Add(QLayout* layout) { FColumn->insertLayout(FColumn->count() - 1, layout); }

void TOptionsPage::AddSpacing(int pixels) { FColumn->insertSpacing(FColumn->count() - 1, pixels); }

void TOptionsPage::AddChecks(std::span<const TOptionCheck> checks, TOptionsControls& controls) {
  for (const TOptionCheck& check : checks) AddCheck(check, controls);
}

QCheckBox* MakeOptionCheck(const TOptionCheck& check, TOptionsControls& controls, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(check.Caption), parent);
  box->setObjectName(QString::fromLatin1(check.Name));
  controls.Checks[check.Option] = box;
  return box;
}

const TOptionCheck& SingleCheck(TBoolOption option) {
  for (const TOptionCheck& check : SingleChecks())
    if (check.Option == option) return check;
  Q_UNREACHABLE();
}

QWidget* BuildGeneralPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecGeneral", parent);
  page.AddChecks(GeneralChecks(), controls);
  // The version check is an integer option (1 on, 0 off).
  controls.chkVersionCheck = page.AddCheck("chkVersionCheck", "__VersionCheck");
  return page.Widget();
}

QWidget* BuildCloseTabsPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecCloseTabs", parent);
  page.AddChecks(CloseTabChecks(), controls);
  return page.Widget();
}

QWidget* BuildDomainCompletionPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecDomainCompletion", parent);
  QWidget* widget = page.Widget();
  page.Add(MakeNote("__DomainCompletionNote", widget));

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("__Prefix"), widget), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("__Suffix"), widget), 0, 2);
  const char* const rows[] = {"__CtrlEnter", "__ShiftEnter", "__CtrlShiftEnter"};
  const std::span<const TOptionText> texts = CompletionTexts();
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(new QLabel(QString::fromLatin1(rows[row]), widget), row + 1, 0);
    for (int side = 0; side < 2; ++side) {
      const TOptionText& text = texts[std::size_t(row * 2 + side)];
      auto* edit = new QLineEdit(widget);
      edit->setObjectName(QString::fromLatin1(text.Name));
      controls.Texts[text.Option] = edit;
      grid->addWidget(edit, row + 1, side + 1);
    }
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  page.Add(grid);
  return widget;
}

QWidget* BuildAddressBarPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecAddressBar", parent);
  for (const TBoolOption option : {TBoolOption::ShowGo, TBoolOption::AddressNewWin, TBoolOption::ShowAddrTools})
    page.AddCheck(SingleCheck(option), controls);

  page.AddSpacing(8);
  auto* completion = new QVBoxLayout;
  completion->addWidget(new QLabel(QStringLiteral("__AutoComplete"), page.Widget()));
  controls.Completion = new QButtonGroup(page.Widget());
  AddRadio(controls.Completion, int(TAutoCompleteStyle::acIE5), "rdoIE5AC", "__AutoCompleteIE5", completion, page.Widget());
  AddRadio(controls.Completion, int(TAutoCompleteStyle::acIE4), "rdoIE4AC", "__AutoCompleteIE4", completion, page.Widget());
  AddRadio(controls.Completion, int(TAutoCompleteStyle::acNone), "rdoNoneAC", "__AutoCompleteNone", completion, page.Widget());
  page.Add(completion);
  return page.Widget();
}

QWidget* BuildConfirmationsPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecConfirmations", parent);
  page.AddChecks(ConfirmationChecks(), controls);
  return page.Widget();
}

QWidget* BuildFavoritesPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecFavorites", parent);
  page.AddChecks(FavoritesChecks(), controls);
  return page.Widget();
}

// The sensitivity spin sits 10 pixels right of its label and is enabled
// only while gestures are on.
QWidget* BuildGesturesPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecGestures", parent);
  QCheckBox* use = page.AddCheck(SingleCheck(TBoolOption::UseMouseGestures), controls);
  QWidget* widget = page.Widget();
  controls.GestureSpin = new QSpinBox(widget);
  controls.GestureSpin->setObjectName(QStringLiteral("GestureSpin"));
  controls.GestureSpin->setRange(kGesturePixelsMinimum, kGesturePixelsMaximum);
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  row->addWidget(new QLabel(QStringLiteral("__GestureSensitivity"), widget));
  row->addWidget(controls.GestureSpin);
  row->addWidget(new QLabel(QStringLiteral("__Pixels"), widget));
  row->addStretch(1);
  page.Add(row);
  page.Add(MakeNote("__GestureNote", widget));
  QObject::connect(use, &QCheckBox::toggled, controls.GestureSpin, &QWidget::setEnabled);
  return widget;
}

QWidget* BuildSecurityPage(TOptionsHost& host, QWidget* parent) {
  TOptionsPage page("__SecSecurity", parent);
  QWidget* widget = page.Widget();
  const struct {
    const char* Name;
    const char* Caption;
    const char* Note;
    bool Privacy;
  } buttons[] = {{"cmdZoneSettings", "__ZoneSettings", "__ZoneSettingsNote", false},
                 {"cmdPrivacySettings", "__PrivacySettings", "__PrivacySettingsNote", true}};
  for (const auto& entry : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(entry.Caption), widget);
    button->setObjectName(QString::fromLatin1(entry.Name));
    button->setAutoDefault(false);
    const bool privacy = entry.Privacy;
    QObject::connect(button, &QPushButton::clicked, widget, [&host, privacy] { host.ShowSecuritySettings(privacy); });
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addStretch(1);
    page.Add(row);
    page.Add(MakeNote(entry.Note, widget));
    page.AddSpacing(8);
  }
  return widget;
}
