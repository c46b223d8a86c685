// The main window's security zones, page options and work offline: the
// security menu, the zone panel of the status bar, the Load submenu's
// switches and the File menu's Work Offline.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <functional>
#include <utility>

#include "browsing/page_options/ie_options.h"
#include "browsing/page_options/settings_announcements.h"
#include "browsing/page_options/work_offline.h"
#include "browsing/page_policy/zone_page_policy.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/zones/ie_zone_mgr.h"
#include "browsing/zones/security_menu.h"
#include "core/error_boundary.h"
#include "platform/registry.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/menus.h"
#include "shell/chrome/status_panels.h"
#include "shell/main_window/main_window.h"
#include "shell/tab_strip/tab_image_list.h"
#include "shell/tab_strip/vk_status_bar.h"
#include "ui/zones/zones_dialog.h"

// Language section: MAIN

namespace {
QString Text(const char* key) { return Language().GetText(QStringLiteral("MAIN"), QString::fromLatin1(key)); }

// A menu item's work, behind the error boundary.
std::function<void()> Reporting(std::function<void()> work) {
  return [work = std::move(work)] { RunReportingErrors(work); };
}

const std::pair<TCommand, TPageOption> kPageOptionCommands[] = {
    {TCommand::LoadImages, TPageOption::Images},
    {TCommand::LoadVideos, TPageOption::Videos},
    {TCommand::LoadSounds, TPageOption::Sounds},
    {TCommand::LoadAnimations, TPageOption::Animations},
};
}  // namespace

// With script errors suppressed the script debugger stays off too.
void TfrmMain::DisableScriptDebugger() {
  TIEOptions options(Registry().CurrentUser());
  if (options.Set(TPageOption::DisableScriptDebugger, true)) options.Announce();
}

void TfrmMain::BuildZones() {
  TRegHive& hive = Registry().CurrentUser();
  FZoneMgr = std::make_unique<TIEZoneMgr>(hive);
  FZoneMgr->SetPolicyNames({Text("SecurityAllow"), Text("SecurityQuery"), Text("SecurityDisallow")});
  RunReportingErrors([this] {
    if (Options().GetBool(TBoolOption::SuppressScriptErrors)) DisableScriptDebugger();
  });
  FPagePolicy = std::make_unique<TZonePagePolicy>(*FZoneMgr, hive);
  FAnnouncements = new TSettingsAnnouncements(hive, this);
  connect(FAnnouncements, &TSettingsAnnouncements::Announced, this,
          [this] { RunReportingErrors([this] { OnSettingsAnnounced(); }); });

  QMenu* security = FMenuBar->Menu(TMenuId::Security);
  connect(security, &QMenu::aboutToShow, this, &TfrmMain::FillSecurityMenu);
  connect(FMenuBar->Menu(TMenuId::File), &QMenu::aboutToShow, this,
          [this] { FCommands->SetChecked(TCommand::WorkOffline, IsWorkingOffline(Registry().CurrentUser())); });
  connect(sbStatus, &TVKStatusBar::PanelDoubleClicked, this, [this](int panel) {
    if (panel == spZone) RunReportingErrors([this] { ShowSecuritySettings(false); });
  });
  // The desktop has no control panel of its own for the engine's internet
  // settings: the command opens ours, the security zones.
  FCommands->SetAvailable(TCommand::InternetOptions, true);
  connect(FCommands->Action(TCommand::InternetOptions), &QAction::triggered, this,
          [this] { RunReportingErrors([this] { ShowSecuritySettings(false); }); });

  for (const auto& [command, option] : kPageOptionCommands) {
    FCommands->SetAvailable(command, true);
    connect(FCommands->Action(command), &QAction::triggered, this,
            [this, option = option](bool checked) {
              RunReportingErrors([=, this] { SetPageOption(option, checked); });
            });
  }
  FCommands->SetAvailable(TCommand::WorkOffline, true);
  connect(FCommands->Action(TCommand::WorkOffline), &QAction::triggered, this,
          [this](bool checked) { RunReportingErrors([=, this] { SetWorkOffline(checked); }); });
  for (TCommand command : {TCommand::SecurityMenu, TCommand::OpenSecurityMenu}) FCommands->SetAvailable(command, true);
  connect(FCommands->Action(TCommand::OpenSecurityMenu), &QAction::triggered, this,
          [this] { FMenuBar->Popup(TMenuId::Security); });
  ShowPageOptionChecks();
}

void TfrmMain::ShowPageOptionChecks() {
  const TPageOptionValues values = FPagePolicy->PageOptions();
  FCommands->SetChecked(TCommand::LoadImages, values.Images);
  FCommands->SetChecked(TCommand::LoadVideos, values.Videos);
  FCommands->SetChecked(TCommand::LoadSounds, values.Sounds);
  FCommands->SetChecked(TCommand::LoadAnimations, values.Animations);
  FCommands->SetChecked(TCommand::WorkOffline, FPagePolicy->Offline());
}

// A value is written and announced only when it changed; the announcement
// then refreshes the tabs of every browser process, this one's included.
void TfrmMain::SetPageOption(TPageOption option, bool on) {
  TIEOptions options(Registry().CurrentUser());
  if (!options.Set(option, on)) return;
  options.Announce();
  FAnnouncements->Check();
}

void TfrmMain::SetWorkOffline(bool offline) {
  TRegHive& hive = Registry().CurrentUser();
  if (IsWorkingOffline(hive) == offline) return;
  SetWorkingOffline(hive, offline);
  AnnounceSettingsChange(hive);
  FAnnouncements->Check();
}

// The engine's settings changed, here or in another process: the page
// options, the offline state and the zones are read again; when what pages
// may load changed, every tab loads its page again, once.
void TfrmMain::OnSettingsAnnounced() {
  const TPageOptionValues options = FPagePolicy->PageOptions();
  const bool offline = FPagePolicy->Offline();
  FPagePolicy->Reload();
  ShowPageOptionChecks();
  // From the server: a page refreshed from the engine's memory would keep
  // the pictures it showed.
  if (options != FPagePolicy->PageOptions() || offline != FPagePolicy->Offline())
    for (TBrowserTab* tab : FTabs->Pages())
      if (tab->Browser()) tab->Browser()->RefreshCompletely();
  RefreshZones();
}

void TfrmMain::RefreshZones() {
  for (TBrowserTab* tab : FTabs->Pages()) tab->UpdateZone();
  RefreshIndicators(GetActivePage());
}

void TfrmMain::ChangeZones(const std::function<void()>& change) {
  change();
  AnnounceSettingsChange(Registry().CurrentUser());
  FAnnouncements->Check();
}

void TfrmMain::ShowSecuritySettings(bool privacy) {
  if (ShowZonesDialog(this, *FZoneMgr, privacy)) ChangeZones([] {});
}

// Built anew each time it opens, for the active page.
void TfrmMain::FillSecurityMenu() {
  QMenu* menu = FMenuBar->Menu(TMenuId::Security);
  ClearRuntimeItems(menu);
  TBrowserTab* tab = GetActivePage();
  const int zone = tab ? tab->UpdateZone() : Zones::kUnknown;
  const QString address = tab ? tab->LocationURL() : QString();
  const TSecurityMenu model = BuildSecurityMenu(zone, address, FZoneMgr->InternetPolicies());
  const QList<QPixmap> images = ZoneImageList();

  QAction* current =
      menu->addAction(model.CurrentCaption, this, Reporting([this] { ShowSecuritySettings(false); }));
  current->setObjectName(QStringLiteral("pmSecurityCurrent"));
  if (model.CurrentImage >= 0) current->setIcon(images.value(model.CurrentImage));
  menu->setDefaultAction(current);
  menu->addSeparator();

  const char* const addNames[] = {"pmSecurityAddTrusted", "pmSecurityAddIntra", "pmSecurityAddRestricted"};
  for (size_t i = 0; i < model.Add.size(); ++i) {
    if (!model.Add[i].Visible) continue;
    const int target = kAddTargetZones[i];
    QAction* add = menu->addAction(model.Add[i].Caption, this, Reporting([this, address, target] {
      ChangeZones([&] { FZoneMgr->AddSiteToZone(address, target); });
    }));
    add->setObjectName(QString::fromLatin1(addNames[i]));
    add->setStatusTip(LongHint(model.Add[i].Hint));
  }
  if (model.Remove.Visible) {
    QAction* remove = menu->addAction(model.Remove.Caption, this, Reporting([this, address, zone] {
      ChangeZones([&] { FZoneMgr->RemoveSiteFromZone(address, zone); });
    }));
    remove->setObjectName(QStringLiteral("pmSecurityRemove"));
    remove->setStatusTip(LongHint(model.Remove.Hint));
  }

  const char* const policyNames[] = {"pmSecurityScripting", "pmSecurityActiveX", "pmSecurityCookies",
                                     "pmSecuritySessionCookies"};
  bool separated = false;
  for (size_t i = 0; i < model.Policies.size(); ++i) {
    const TSecurityPolicyItem& item = model.Policies[i];
    if (!item.Visible) continue;
    if (!std::exchange(separated, true)) menu->addSeparator();
    QMenu* sub = menu->addMenu(item.Caption);
    sub->menuAction()->setObjectName(QString::fromLatin1(policyNames[i]));
    auto* group = new QActionGroup(sub);
    for (int index = 0; index < 3; ++index) {
      QAction* choice =
          sub->addAction(FZoneMgr->PolicyName(index), this, Reporting([this, action = kZoneActions[i], index] {
            ChangeZones([&] { FZoneMgr->SetPolicy(action, index); });
          }));
      choice->setCheckable(true);
      choice->setChecked(index == int(item.Checked));
      group->addAction(choice);
    }
  }

  menu->addSeparator();
  QAction* settings =
      menu->addAction(Text("MenuSecuritySettings"), this, Reporting([this] { ShowSecuritySettings(false); }));
  settings->setObjectName(QStringLiteral("pmSecuritySettings"));
  settings->setStatusTip(LongHint(Text("MenuSecuritySettingsHint")));
  if (model.PrivacyVisible) {
    QAction* privacy =
        menu->addAction(Text("MenuSecurityPrivacy"), this, Reporting([this] { ShowSecuritySettings(true); }));
    privacy->setObjectName(QStringLiteral("pmSecurityPrivacy"));
    privacy->setStatusTip(LongHint(Text("MenuSecurityPrivacyHint")));
  }
  if (model.PrivacyReportVisible) {
    QAction* report = menu->addAction(Text("MenuSecurityPrivacyReport"));
    report->setObjectName(QStringLiteral("pmSecurityPrivacyReport"));
    report->setStatusTip(LongHint(Text("MenuSecurityPrivacyReportHint")));
    report->setEnabled(tab && tab->CanShowPrivacyReport());
  }
}
