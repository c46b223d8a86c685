// The security settings dialog edits a copy of the zones and writes it on OK.
#include "ui/zones/zones_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>

#include "platform/registry.h"

namespace {
TRegHive& Hive() { return Registry().CurrentUser(); }

// The boxes are told apart only by their order among the dialog's children: the zone box comes
// first and the policy boxes follow, hence the 1 added to the index. A combo box placed before
// them would shift every lookup.
QComboBox* ZoneBox(TZonesDialog& dialog) { return dialog.findChildren<QComboBox*>().first(); }
QComboBox* PolicyBox(TZonesDialog& dialog, int index) { return dialog.findChildren<QComboBox*>().at(1 + index); }

// Fills the fields without adding the site. The zone is looked up by its stored value, since its
// row in the box need not equal the zone number.
void Type(TZonesDialog& dialog, const QString& site, int zone) {
  dialog.findChild<QLineEdit*>()->setText(site);
  ZoneBox(dialog)->setCurrentIndex(ZoneBox(dialog)->findData(zone));
}
}  // namespace

TEST(ZonesDialog, OkWritesTheListsAndPoliciesCancelWritesNothing) {
  TIEZoneMgr zones(Hive());
  zones.AddSiteToZone("https://bank.example/", Zones::kTrusted);
  zones.AddSiteToZone("http://ads.example/", Zones::kRestricted);
  {
    TZonesDialog dialog(zones, false);
    Type(dialog, "http://*.tracker.example", Zones::kRestricted);
    ASSERT_TRUE(dialog.AddTypedSite());
    Type(dialog, "https://bank.example", Zones::kIntranet);
    ASSERT_TRUE(dialog.AddTypedSite()) << "a site listed already moves";
    // The policy's number is used as the row, so the box must list its choices in the order of
    // TPolicy.
    PolicyBox(dialog, 0)->setCurrentIndex(int(TPolicy::Disallow));
    dialog.reject();
  }
  // The same kinds of edits as below were made and rejected, so the site must still be in its
  // first zone.
  EXPECT_EQ(zones.ZoneOf("https://bank.example/"), Zones::kTrusted) << "cancelled";

  TZonesDialog dialog(zones, false);
  Type(dialog, "http://*.tracker.example", Zones::kRestricted);
  ASSERT_TRUE(dialog.AddTypedSite());
  Type(dialog, "https://bank.example", Zones::kIntranet);
  ASSERT_TRUE(dialog.AddTypedSite());
  PolicyBox(dialog, 0)->setCurrentIndex(int(TPolicy::Disallow));
  PolicyBox(dialog, 3)->setCurrentIndex(int(TPolicy::Query));
  Type(dialog, "https://shop.example", Zones::kTrusted);  // typed, not added yet: OK adds it
  dialog.accept();

  EXPECT_EQ(zones.ZoneOf("https://bank.example/"), Zones::kIntranet);
  // The entry "*.tracker.example" covers the host cdn.tracker.example, whatever the path.
  EXPECT_EQ(zones.ZoneOf("http://cdn.tracker.example/x.js"), Zones::kRestricted);
  EXPECT_EQ(zones.ZoneOf("http://ads.example/"), Zones::kRestricted) << "kept";
  EXPECT_EQ(zones.ZoneOf("https://shop.example/"), Zones::kTrusted);
  EXPECT_EQ(zones.GetPolicy(TZoneAction::Scripting), int(TPolicy::Disallow));
  EXPECT_EQ(zones.GetPolicy(TZoneAction::SessionCookies), int(TPolicy::Query));
  // No box was changed for this action, so OK must leave it at Allow.
  EXPECT_EQ(zones.GetPolicy(TZoneAction::Cookies), int(TPolicy::Allow));
}

TEST(ZonesDialog, TextThatIsNoSiteIsToldAndNotListed) {
  TIEZoneMgr zones(Hive());
  TZonesDialog dialog(zones, false);
  QString told;
  // The message box blocks AddTypedSite() until it is closed, so the timer that reads and accepts
  // it has to be queued beforehand.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text();
      box->accept();
    }
  });
  Type(dialog, "www.example.com", Zones::kTrusted);
  EXPECT_FALSE(dialog.AddTypedSite());
  EXPECT_FALSE(told.isEmpty());
  EXPECT_EQ(dialog.findChild<QTreeWidget*>()->topLevelItemCount(), 0);
}
