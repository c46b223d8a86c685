#include "ui/zones/zones_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "settings/language.h"
#include "util/errors.h"

// Language section: ZONES (the zone and policy names: MAIN)

namespace {
QString Text(const char* key) { return Language().GetText(QStringLiteral("ZONES"), QString::fromLatin1(key)); }
QString MainText(const char* key) { return Language().GetText(QStringLiteral("MAIN"), QString::fromLatin1(key)); }

// The zones a site is put into from here; the local computer and the
// Internet need no list.
constexpr int kListZones[] = {Zones::kIntranet, Zones::kTrusted, Zones::kRestricted};

const char* const kPolicyLabels[] = {"Scripting", "ActiveX", "Cookies", "SessionCookies"};
}  // namespace

TZonesDialog::TZonesDialog(TIEZoneMgr& zones, bool cookiesFirst, QWidget* parent)
    : QDialog(parent), FZones(zones), FSites(new QTreeWidget(this)), FTyped(new QLineEdit(this)),
      FTypedZone(new QComboBox(this)) {
  setObjectName(QStringLiteral("frmZones"));
  setWindowTitle(Text("Caption"));

  FSites->setColumnCount(2);
  FSites->setHeaderLabels({Text("SiteColumn"), Text("ZoneColumn")});
  FSites->setRootIsDecorated(false);
  FSites->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FSites->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (const TZoneSite& site : zones.Sites()) AddRow(site);
  for (int zone : kListZones) FTypedZone->addItem(TIEZoneMgr::ZoneName(zone), zone);

  auto* add = new QPushButton(Text("Add"), this);
  auto* remove = new QPushButton(Text("Remove"), this);
  connect(add, &QPushButton::clicked, this, [this] { AddTypedSite(); });
  connect(FTyped, &QLineEdit::returnPressed, this, [this] { AddTypedSite(); });
  connect(remove, &QPushButton::clicked, this, &TZonesDialog::RemoveSelectedSites);
  auto* typedRow = new QHBoxLayout;
  typedRow->addWidget(new QLabel(Text("Site"), this));
  typedRow->addWidget(FTyped, 1);
  typedRow->addWidget(new QLabel(Text("Zone"), this));
  typedRow->addWidget(FTypedZone);
  typedRow->addWidget(add);
  typedRow->addWidget(remove);
  auto* sitesBox = new QGroupBox(Text("Sites"), this);
  auto* sitesLayout = new QVBoxLayout(sitesBox);
  sitesLayout->addWidget(FSites);
  sitesLayout->addLayout(typedRow);

  auto* policiesBox = new QGroupBox(Text("Policies"), this);
  auto* form = new QFormLayout(policiesBox);
  const TZonePolicies internet = zones.InternetPolicies();
  for (size_t i = 0; i < kZoneActions.size(); ++i) {
    FPolicies.append(PolicyBox(internet.Of(kZoneActions[i])));
    form->addRow(Text(kPolicyLabels[i]), FPolicies.last());
  }

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(Text("Ok"), QDialogButtonBox::AcceptRole);
  buttons->addButton(Text("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sitesBox, 1);
  layout->addWidget(policiesBox);
  layout->addWidget(buttons);
  resize(560, 460);
  (cookiesFirst ? FPolicies[2] : static_cast<QWidget*>(FTyped))->setFocus();
}

QComboBox* TZonesDialog::PolicyBox(TPolicy policy) {
  auto* box = new QComboBox(this);
  for (const char* key : {"SecurityAllow", "SecurityQuery", "SecurityDisallow"}) box->addItem(MainText(key));
  box->setCurrentIndex(int(policy));
  return box;
}

void TZonesDialog::AddRow(const TZoneSite& site) {
  auto* row = new QTreeWidgetItem(FSites, {site.Pattern, TIEZoneMgr::ZoneName(site.Zone)});
  row->setData(0, Qt::UserRole, site.Zone);
}

// A site already listed moves to the zone chosen.
bool TZonesDialog::AddTypedSite() {
  const QString pattern = FTyped->text().trimmed();
  if (!IsSitePattern(pattern)) {
    QMessageBox::warning(this, windowTitle(), Text("BadSite"));
    return false;
  }
  for (int i = FSites->topLevelItemCount() - 1; i >= 0; --i)
    if (FSites->topLevelItem(i)->text(0).compare(pattern, Qt::CaseInsensitive) == 0) delete FSites->topLevelItem(i);
  AddRow({pattern, FTypedZone->currentData().toInt()});
  FTyped->clear();
  return true;
}

void TZonesDialog::RemoveSelectedSites() { qDeleteAll(FSites->selectedItems()); }

QList<TZoneSite> TZonesDialog::Sites() const {
  QList<TZoneSite> sites;
  for (int i = 0; i < FSites->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = FSites->topLevelItem(i);
    sites.append({row->text(0), row->data(0, Qt::UserRole).toInt()});
  }
  return sites;
}

TZonePolicies TZonesDialog::Policies() const {
  TZonePolicies policies;
  for (size_t i = 0; i < kZoneActions.size(); ++i)
    policies.Set(kZoneActions[i], static_cast<TPolicy>(FPolicies[int(i)]->currentIndex()));
  return policies;
}

// What is typed but not added yet counts as added, as a person expects who
// presses OK after typing a site.
// A list that cannot be written is told, and the dialog stays open with
// what was entered.
void TZonesDialog::accept() {
  if (!FTyped->text().trimmed().isEmpty() && !AddTypedSite()) return;
  try {
    FZones.SetSites(Sites());
    const TZonePolicies policies = Policies();
    for (TZoneAction action : kZoneActions) FZones.SetPolicy(action, int(policies.Of(action)));
  } catch (const EVarkelionError& error) {
    QMessageBox::warning(this, windowTitle(), error.Message());
    return;
  }
  QDialog::accept();
}

bool ShowZonesDialog(QWidget* parent, TIEZoneMgr& zones, bool cookiesFirst) {
  TZonesDialog dialog(zones, cookiesFirst, parent);
  return dialog.exec() == QDialog::Accepted;
}
