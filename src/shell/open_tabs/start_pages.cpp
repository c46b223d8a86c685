#include "shell/open_tabs/start_pages.h"

#include <exception>

#include "core/error_boundary.h"
#include "groups/kelion_group_file.h"
#include "settings/list_file.h"
#include "settings/options.h"
#include "shell/open_tabs/last_tabs.h"
#include "util/errors.h"
#include "util/internet_shortcut.h"

namespace {
// The start pages of one start, in the order they open. "Taking a tab" uses
// the first, empty tab until a start page has gone into it, then new tabs.
class TStartPages {
 public:
  TStartPages(TStartPagesHost& host, const TStartRequest& request) : FHost(host), FRequest(request) {}

  void Open() {
    OpenStartupPage();
    if (FRequest.StartAddress.isEmpty() || !Options().GetBool(TBoolOption::SkipOnExternal)) ApplyStartupMode();
    if (!FRequest.StartAddress.isEmpty()) OpenStartAddress();
    if (!FRequest.PendingAddress.isEmpty() && !FRequest.NoHome)
      FHost.NavigateTo(TStartTab::New, FRequest.PendingAddress);
    if (!FRestoredFrom.isEmpty()) ReportError(RestoredTabsMessage(FRestoredFrom));
    if (FReadError) std::rethrow_exception(FReadError);
  }

 private:
  TStartTab TakeTab() {
    const TStartTab tab = !FUsed && FHost.HasActivePage() ? TStartTab::Active : TStartTab::New;
    FUsed = true;
    return tab;
  }

  // A one-shot page, shown at this start only; --nohome keeps it for a later one.
  void OpenStartupPage() {
    const QString page = Options().GetStr(TStrOption::StartupPage);
    if (page.isEmpty() || FRequest.NoHome) return;
    if (FHost.HasActivePage()) {
      FHost.NavigateTo(TStartTab::Active, page);
      FUsed = true;
    }
    Options().SetStr(TStrOption::StartupPage, QString());
  }

  void ApplyStartupMode() {
    const QString mode = FRequest.NoHome ? QStringLiteral("Blank") : Options().GetStr(TStrOption::StartupMode);
    if (mode == QLatin1StringView("Home")) {
      FHost.GoHome(TakeTab());
    } else if (mode == QLatin1StringView("Blank")) {
      FHost.GoBlank(TakeTab());
    } else if (mode == QLatin1StringView("Last")) {
      RestoreLastTabs();
    } else {
      OpenStartupGroup();
    }
  }

  // last.dat lists the right-most tab first: opening from its end brings
  // the tabs back left to right. A line that names no address opens nothing.
  void RestoreLastTabs() {
    const TNameValueList list(ReadOpenTabs());
    if (FRequest.CrashLoop && HasOpenTab(list.Lines())) {
      FHost.AskWhichTabs(TakeTab(), list.Lines());
      return;
    }
    const bool whenShown = Options().GetBool(TBoolOption::RestoreTabsLazily);
    const TOpenTabTitles titles;
    bool opened = false;
    for (qsizetype i = list.Lines().size() - 1; i >= 0; --i) {
      const QString name = TNameValueList::NameOf(list.Lines()[i]);
      const QString address = list.ValueOf(name);
      if (address.isEmpty()) continue;
      if (whenShown) {
        FHost.OpenAddressWhenShown(TakeTab(), address, titles.TitleOf(name, address));
      } else {
        FHost.OpenAddress(TakeTab(), address, true);
      }
      opened = true;
    }
    if (!opened) FHost.GoBlank(TakeTab());
  }

  // An unreadable last.dat without a good copy restores nothing, and the
  // start goes on: the address the program was started with still opens
  // before the error shows.
  QStringList ReadOpenTabs() {
    try {
      return LoadOpenTabs(&FRestoredFrom);
    } catch (const EFileError&) {
      FReadError = std::current_exception();
      return {};
    }
  }

  void OpenStartupGroup() {
    const QString group = Options().GetStr(TStrOption::StartupKelionGroup);
    if (group.isEmpty() || !Options().GetStr(TStrOption::CommandLine).isEmpty()) return;
    if (FHost.OpenKelionGroup(group, !FUsed, false)) FUsed = true;
  }

  void OpenStartAddress() {
    const QString& address = FRequest.StartAddress;
    if (IsKelionGroupFile(address)) {
      FHost.OpenKelionGroup(address, true, true);
    } else if (IsInternetShortcut(address)) {
      const QString target = FHost.ShortcutTarget(address);
      if (!target.isEmpty()) FHost.OpenAddress(TStartTab::New, target, false);
    } else {
      FHost.NavigateTo(TakeTab(), address);
    }
  }

  TStartPagesHost& FHost;
  const TStartRequest& FRequest;
  bool FUsed = false;
  std::exception_ptr FReadError;
  QString FRestoredFrom;  // the good copy last.dat came back from, if it did
};
}  // namespace

void OpenStartPages(TStartPagesHost& host, const TStartRequest& request) { TStartPages(host, request).Open(); }
