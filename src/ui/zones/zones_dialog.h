#pragma once

#include <QDialog>

#include "browsing/zones/ie_zone_mgr.h"

class QComboBox;
class QLineEdit;
class QTreeWidget;

// The security settings: the sites of the intranet, trusted and restricted
// zones, and the Internet zone's four policies. It edits a copy; OK writes
// the copy to the zone manager.
class TZonesDialog : public QDialog {
  Q_OBJECT

 public:
  // cookiesFirst: opened for privacy, with the cookie policy focused.
  TZonesDialog(TIEZoneMgr& zones, bool cookiesFirst, QWidget* parent = nullptr);

  QList<TZoneSite> Sites() const;
  TZonePolicies Policies() const;

  // Adds the site of the edit box in its chosen zone; false (and a message)
  // when the text is no site.
  bool AddTypedSite();
  void RemoveSelectedSites();

  void accept() override;

 private:
  void AddRow(const TZoneSite& site);
  QComboBox* PolicyBox(TPolicy policy);

  TIEZoneMgr& FZones;
  QTreeWidget* FSites;
  QLineEdit* FTyped;
  QComboBox* FTypedZone;
  QList<QComboBox*> FPolicies;  // in kZoneActions' order
};

// Shows the dialog; answers whether the zones changed (OK).
bool ShowZonesDialog(QWidget* parent, TIEZoneMgr& zones, bool cookiesFirst);
