#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "integration/associations.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "ui/options/options_pages.h"
#include "ui/options/tab_colors_page.h"

// Language section: OPTIONS

namespace {
QListWidget* MakeCheckList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSpacing(1);
  return list;
}

// Tall enough for all its rows: the lists are short and never scroll.
void FitRows(QListWidget* list) {
  int height = 2 * list->frameWidth();
  for (int row = 0; row < list->count(); ++row) height += list->sizeHintForRow(row) + 2 * list->spacing();
  list->setFixedHeight(height);
}

QListWidgetItem* AddCheckItem(QListWidget* list, const QString& text) {
  auto* item = new QListWidgetItem(text, list);
  item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
  item->setCheckState(Qt::Unchecked);
  return item;
}

QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// A chosen web key checks the keys the desktop layer takes with it, so
// the list shows what OK will do; each can still be unchecked on its own.
void CheckKeysTakenTogether(QListWidget* list, QListWidgetItem* changed) {
  if (changed->checkState() != Qt::Checked) return;
  const QStringList keys = KeysTakenTogether(changed->data(Qt::UserRole).toString());
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    if (keys.contains(item->data(Qt::UserRole).toString()) && (item->flags() & Qt::ItemIsEnabled))
      item->setCheckState(Qt::Checked);
  }
}
}  // namespace

QWidget* BuildBrowserTabsPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecBrowserTabs", parent);
  QWidget* widget = page.Widget();
  page.AddChecks(BrowserTabChecks(), controls);
  controls.chkLimitTitles = new QCheckBox(QStringLiteral("__LimitTitleLength"), widget);
  controls.chkLimitTitles->setObjectName(QStringLiteral("chkLimitTitles"));
  controls.spnMaxTitle = new QSpinBox(widget);
  controls.spnMaxTitle->setObjectName(QStringLiteral("spnMaxTitle"));
  controls.spnMaxTitle->setRange(kMaxTitleMinimum, kMaxTitleMaximum);
  auto* row = new QHBoxLayout;
  row->addWidget(controls.chkLimitTitles);
  row->addWidget(controls.spnMaxTitle);
  row->addWidget(new QLabel(QStringLiteral("__Characters"), widget));
  row->addStretch(1);
  page.Add(row);
  QObject::connect(controls.chkLimitTitles, &QCheckBox::toggled, controls.spnMaxTitle, &QWidget::setEnabled);
  return widget;
}

QWidget* BuildTabColorsPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecTabColors", parent);
  controls.Colors = new TTabColorsPage(page.Widget());
  page.Add(controls.Colors);
  QCheckBox* bold = page.AddCheck(SingleCheck(TBoolOption::BoldActiveTab), controls);
  QObject::connect(bold, &QCheckBox::toggled, controls.Colors, &TTabColorsPage::SetBoldActiveTab);
  return page.Widget();
}

QWidget* BuildNewTabsPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecNewTabs", parent);
  QWidget* widget = page.Widget();
  auto* actions = new QVBoxLayout;
  actions->addWidget(new QLabel(QStringLiteral("__NewTabShows"), widget));
  controls.NewAction = new QButtonGroup(widget);
  AddRadio(controls.NewAction, 0, "radNewActionBlank", "__NewActionBlank", actions, widget);
  AddRadio(controls.NewAction, 1, "radNewActionCurrent", "__NewActionCurrent", actions, widget);
  AddRadio(controls.NewAction, 2, "radNewActionHome", "__NewActionHome", actions, widget);
  page.Add(actions);
  page.AddSpacing(8);

  page.Add(new QLabel(QStringLiteral("__OpenInNewTab"), widget));
  controls.clbNewTabs = MakeCheckList("clbNewTabs", widget);
  // The items carry their keys; the dialog translates them with the page.
  for (const TOptionCheck& item : NewTabItems()) AddCheckItem(controls.clbNewTabs, QString::fromLatin1(item.Caption));
  FitRows(controls.clbNewTabs);
  page.Add(controls.clbNewTabs);
  return widget;
}

QWidget* BuildStartupPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecStartup", parent);
  QWidget* widget = page.Widget();
  auto* choices = new QVBoxLayout;
  choices->addWidget(new QLabel(QStringLiteral("__StartupOpens"), widget));
  controls.Startup = new QButtonGroup(widget);
  AddRadio(controls.Startup, int(TStartupChoice::Home), "rdoStartupHome", "__StartupHome", choices, widget);
  AddRadio(controls.Startup, int(TStartupChoice::Last), "rdoStartupLast", "__StartupLast", choices, widget);
  AddRadio(controls.Startup, int(TStartupChoice::Blank), "rdoStartupBlank", "__StartupBlank", choices, widget);
  AddRadio(controls.Startup, int(TStartupChoice::KelionGroup), "rdoStartupWendoGroup", "__StartupKelionGroup",
           choices, widget);
  page.Add(choices);

  QLineEdit* path = controls.edtStartupWendoGroup = new QLineEdit(widget);
  path->setObjectName(QStringLiteral("edtStartupWendoGroup"));
  QPushButton* browse = controls.cmdStartWendoGroup = MakeButton("cmdStartWendoGroup", "__Browse", widget);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(20, 0, 0, 0);
  row->addWidget(path, 1);
  row->addWidget(browse);
  page.Add(row);
  page.AddSpacing(8);
  page.AddCheck(SingleCheck(TBoolOption::SkipOnExternal), controls);
  page.AddCheck(SingleCheck(TBoolOption::RestoreTabsLazily), controls);

  QObject::connect(controls.Startup, &QButtonGroup::idToggled, widget, [path, browse](int id, bool checked) {
    if (!checked) return;
    const bool inUse = StartupPathInUse(TStartupChoice(id));
    path->setEnabled(inUse);
    browse->setEnabled(inUse);
  });
  QObject::connect(browse, &QPushButton::clicked, widget, [path, widget] {
    const QString file = QFileDialog::getOpenFileName(
        widget, Language().GetText("OPTIONS", "ChooseStartupKelionGroup"), KelionGroupsFolder(),
        Language().GetText("OPTIONS", "KelionGroupFilter"));
    if (!file.isEmpty()) path->setText(file);
  });
  return widget;
}

QWidget* BuildDefaultBrowserPage(TOptionsControls& controls, QWidget* parent) {
  TOptionsPage page("__SecDefBrowser", parent);
  QWidget* widget = page.Widget();
  page.AddCheck(SingleCheck(TBoolOption::AskDefaultBrowser), controls);
  page.AddSpacing(8);
  page.Add(new QLabel(QStringLiteral("__OpenWithVarkelion"), widget));
  QListWidget* list = controls.clbDefaultBrowser = MakeCheckList("clbDefaultBrowser", widget);
  page.Add(list);
  page.Add(MakeNote("__DefaultBrowserNote", widget));
  QObject::connect(list, &QListWidget::itemChanged, widget,
                   [list](QListWidgetItem* item) { CheckKeysTakenTogether(list, item); });
  return widget;
}

void FillAssociationList(QListWidget* list, const QList<TAssociationItem>& items) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const TAssociationItem& entry : items) {
    QListWidgetItem* item = AddCheckItem(list, entry.Text);
    item->setData(Qt::UserRole, entry.Key);
    item->setCheckState(entry.Checked ? Qt::Checked : Qt::Unchecked);
    if (!entry.Enabled) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
  }
  FitRows(list);
}

QList<TAssociationItem> AssociationListItems(const QListWidget* list, QList<TAssociationItem> items) {
  for (int row = 0; row < list->count() && row < items.size(); ++row)
    items[row].Checked = list->item(row)->checkState() == Qt::Checked;
  return items;
}
