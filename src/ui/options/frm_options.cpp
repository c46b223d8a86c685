#include "ui/options/frm_options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "ui/language/dialog_buttons.h"
#include "ui/language/widget_translation.h"
#include "ui/options/options_host.h"
#include "ui/options/tab_colors_page.h"
#include "util/errors.h"

namespace {
// The tree's nodes in page order; the three after "Browser tabs" are its
// children.
constexpr const char* kNodeKeys[TfrmOptions::kPageCount] = {
    "__SecGeneral",          "__SecBrowserTabs", "__SecTabColors",    "__SecNewTabs",
    "__SecCloseTabs",        "__SecStartup",     "__SecDomainCompletion", "__SecAddressBar",
    "__SecConfirmations",    "__SecFavorites",   "__SecDefBrowser",   "__SecGestures",
    "__SecSecurity"};

bool IsBrowserTabsChild(int page) {
  return page == TfrmOptions::kTabColors || page == TfrmOptions::kNewTabs || page == TfrmOptions::kCloseTabs;
}

// Shown after the caption of an option that takes effect at the next start;
// the "__StarRestart" label explains it.
const QString kRestartMark = QStringLiteral(" *");

void SetChecked(QListWidgetItem* item, bool checked) { item->setCheckState(checked ? Qt::Checked : Qt::Unchecked); }
bool IsChecked(const QListWidgetItem* item) { return item->checkState() == Qt::Checked; }
}  // namespace

TfrmOptions::TfrmOptions(QWidget* owner, TOptionsHost& host)
    : QDialog(owner), FHost(host), FAssociations(TAssociations::ForUser()), FBefore(host.CurrentOptions()),
      FAssociationItems(ReadAssociationItems(FAssociations)), tvOptions(new QTreeWidget(this)),
      pgOptions(new QStackedWidget(this)) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("__Caption"));
  if (owner) setFont(owner->font());
  FBefore.Associations = CheckedAssociations(FAssociationItems);

  BuildTree();
  BuildPages();
  KeepAddressItemInStep();

  auto* body = new QHBoxLayout;
  body->addWidget(tvOptions);
  body->addWidget(pgOptions, 1);
  body->setSpacing(16);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(BuildBottomRow());

  TranslateTexts();
  TOptionsForm form = FormFromOptions(FBefore);
  form.Associations = FAssociationItems;
  FillControls(form);
  ShowPage(kGeneral);
  resize(sizeHint().expandedTo(QSize(720, 500)));
}

void TfrmOptions::BuildTree() {
  tvOptions->setObjectName(QStringLiteral("tvOptions"));
  tvOptions->setHeaderHidden(true);
  tvOptions->setColumnCount(1);
  QTreeWidgetItem* browserTabs = nullptr;
  for (int page = 0; page < kPageCount; ++page) {
    auto* node = IsBrowserTabsChild(page) ? new QTreeWidgetItem(browserTabs) : new QTreeWidgetItem(tvOptions);
    node->setText(0, QString::fromLatin1(kNodeKeys[page]));
    node->setData(0, Qt::UserRole, page);
    if (page == kBrowserTabs) browserTabs = node;
  }
  browserTabs->setExpanded(true);
  connect(tvOptions, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
    if (node) pgOptions->setCurrentIndex(node->data(0, Qt::UserRole).toInt());
  });
}

void TfrmOptions::BuildPages() {
  using TBuilder = QWidget* (*)(TOptionsControls&, QWidget*);
  constexpr TBuilder builders[] = {
      BuildGeneralPage,    BuildBrowserTabsPage,      BuildTabColorsPage,  BuildNewTabsPage,
      BuildCloseTabsPage,  BuildStartupPage,          BuildDomainCompletionPage, BuildAddressBarPage,
      BuildConfirmationsPage, BuildFavoritesPage,     BuildDefaultBrowserPage,   BuildGesturesPage};
  for (TBuilder build : builders) pgOptions->addWidget(build(FControls, pgOptions));
  pgOptions->addWidget(BuildSecurityPage(FHost, pgOptions));
}

QLayout* TfrmOptions::BuildBottomRow() {
  auto* restart = new QLabel(QStringLiteral("__StarRestart"), this);
  restart->setObjectName(QStringLiteral("lblStarRestart"));
  auto* row = new QHBoxLayout;
  row->addWidget(restart, 1);
  row->addWidget(OkCancelButtons(this, "cmdOK", "cmdCancel", true));
  return row;
}

// The address bar's new-tab box and the new-tab list's address item are
// one option: each change of one sets the other.
void TfrmOptions::KeepAddressItemInStep() {
  QCheckBox* box = FControls.Checks.at(TBoolOption::AddressNewWin);
  QListWidget* list = FControls.clbNewTabs;
  connect(box, &QCheckBox::toggled, this,
          [list](bool checked) { SetChecked(list->item(kAddressNewTabItem), checked); });
  connect(list, &QListWidget::itemChanged, this, [list, box](QListWidgetItem* item) {
    if (list->row(item) == kAddressNewTabItem) box->setChecked(IsChecked(item));
  });
}

void TfrmOptions::TranslateTexts() {
  TranslateForm(this, QStringLiteral("OPTIONS"));
  for (int row = 0; row < FControls.clbNewTabs->count(); ++row) {
    QListWidgetItem* item = FControls.clbNewTabs->item(row);
    const QString text = Language().TranslatedText(item->text());
    if (!text.isEmpty()) item->setText(text);
  }
  for (const auto& [option, box] : FControls.Checks)
    if (NeedsRestart(option)) box->setText(box->text() + kRestartMark);
  FitTreeToTexts();
}

// As wide as its longest node text in the language shown.
void TfrmOptions::FitTreeToTexts() {
  tvOptions->resizeColumnToContents(0);
  tvOptions->setFixedWidth(tvOptions->columnWidth(0) + 2 * tvOptions->frameWidth() + 12);
}

void TfrmOptions::FillControls(const TOptionsForm& form) {
  const TOptionsControls& c = FControls;
  for (const auto& [option, box] : c.Checks) box->setChecked(form.Checks.at(option));
  const std::span<const TOptionCheck> items = NewTabItems();
  for (std::size_t row = 0; row < items.size(); ++row)
    SetChecked(c.clbNewTabs->item(int(row)), form.Checks.at(items[row].Option));
  c.chkVersionCheck->setChecked(form.VersionCheck);

  c.chkLimitTitles->setChecked(form.LimitTitles);
  c.spnMaxTitle->setValue(form.MaxTitle);
  c.spnMaxTitle->setEnabled(form.LimitTitles);
  c.NewAction->button(form.NewAction)->setChecked(true);

  c.Startup->button(int(form.Startup))->setChecked(true);
  c.edtStartupWendoGroup->setText(form.StartupGroup);
  c.edtStartupWendoGroup->setEnabled(StartupPathInUse(form.Startup));
  c.cmdStartWendoGroup->setEnabled(StartupPathInUse(form.Startup));

  c.Colors->SetColors(form.Colors, form.TabColor, form.FontColor);
  c.Colors->SetBoldActiveTab(form.Checks.at(TBoolOption::BoldActiveTab));
  c.GestureSpin->setValue(form.GesturePixels);
  c.GestureSpin->setEnabled(form.Checks.at(TBoolOption::UseMouseGestures));
  for (const auto& [option, edit] : c.Texts) edit->setText(form.Texts.at(option));
  c.Completion->button(int(form.Completion))->setChecked(true);
  FillAssociationList(c.clbDefaultBrowser, form.Associations);
}

TOptionsForm TfrmOptions::ReadControls() const {
  const TOptionsControls& c = FControls;
  TOptionsForm form;
  const std::span<const TOptionCheck> items = NewTabItems();
  for (std::size_t row = 0; row < items.size(); ++row)
    form.Checks[items[row].Option] = IsChecked(c.clbNewTabs->item(int(row)));
  for (const auto& [option, box] : c.Checks) form.Checks[option] = box->isChecked();
  form.VersionCheck = c.chkVersionCheck->isChecked();
  form.LimitTitles = c.chkLimitTitles->isChecked();
  form.MaxTitle = c.spnMaxTitle->value();
  form.NewAction = c.NewAction->checkedId();
  form.Startup = static_cast<TStartupChoice>(c.Startup->checkedId());
  form.StartupGroup = c.edtStartupWendoGroup->text();
  form.Colors = c.Colors->Choice();
  form.TabColor = c.Colors->TabColor();
  form.FontColor = c.Colors->FontColor();
  form.GesturePixels = c.GestureSpin->value();
  for (const auto& [option, edit] : c.Texts) form.Texts[option] = edit->text();
  form.Completion = static_cast<TAutoCompleteStyle>(c.Completion->checkedId());
  form.Associations = AssociationListItems(c.clbDefaultBrowser, FAssociationItems);
  return form;
}

int TfrmOptions::CurrentPage() const { return pgOptions->currentIndex(); }

void TfrmOptions::ShowPage(int page) {
  for (QTreeWidgetItemIterator node(tvOptions); *node; ++node)
    if ((*node)->data(0, Qt::UserRole).toInt() == page) tvOptions->setCurrentItem(*node);
}

// The start-up group is the one value that can be wrong; nothing is
// changed while it is. A file that cannot be written is told and the
// dialog stays open with what was chosen.
void TfrmOptions::accept() {
  const TOptionsForm form = ReadControls();
  if (StartupGroupMissing(form)) {
    ShowPage(kStartup);
    FControls.edtStartupWendoGroup->setFocus();
    Confirm(this, windowTitle(), QString(), Language().GetGlobalText(QStringLiteral("StartupKelionGroup")).toHtmlEscaped(),
            Language().GetGlobalText(QStringLiteral("OK")), QString(), QString());
    return;
  }
  const TOptionValues chosen = ChosenOptions(FBefore, form);
  try {
    ApplyAssociationItems(FAssociations, form.Associations);
    StoreChosenOptions(Options(), chosen);
  } catch (const EVarkelionError& error) {
    ShowError(this, error.Message());
    return;
  }
  QDialog::accept();
  try {
    FHost.ApplyOptions(FBefore, chosen);
  } catch (const EVarkelionError& error) {
    ShowError(parentWidget(), error.Message());
  }
}

bool ShowOptionsDialog(QWidget* owner, TOptionsHost& host) {
  TfrmOptions dialog(owner, host);
  return dialog.exec() == QDialog::Accepted;
}
