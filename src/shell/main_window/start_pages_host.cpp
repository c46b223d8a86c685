#include "shell/main_window/start_pages_host.h"

#include "browsing/tab/browser_tab.h"
#include "shell/main_window/main_window.h"
#include "util/internet_shortcut.h"

TBrowserTab* TMainStartPages::Take(TStartTab tab) {
  TBrowserTab* page = tab == TStartTab::Active ? FWindow.GetActivePage() : nullptr;
  return page ? page : FWindow.NewTab();
}

bool TMainStartPages::HasActivePage() const { return FWindow.GetActivePage() != nullptr; }

void TMainStartPages::NavigateTo(TStartTab tab, const QString& address) { Take(tab)->NavigateTo(address); }

void TMainStartPages::OpenAddress(TStartTab tab, const QString& address, bool skipProgressIcon) {
  TBrowserTab* page = Take(tab);
  page->SkipProgressIcon = skipProgressIcon;
  page->OpenAddress(address);
}

void TMainStartPages::OpenAddressWhenShown(TStartTab tab, const QString& address, const QString& title) {
  TBrowserTab* page = Take(tab);
  page->SkipProgressIcon = true;
  FWindow.Tabs().OpenAddressWhenShown(page, address, title);
}

void TMainStartPages::GoHome(TStartTab tab) { Take(tab)->GoHome(); }

void TMainStartPages::GoBlank(TStartTab tab) { Take(tab)->MakeBlank(); }

bool TMainStartPages::OpenKelionGroup(const QString& path, bool closeOthers, bool restored) {
  // The tabs it closes are those the start has just opened: the group takes
  // their place at once, so that its tabs come before any opened after it.
  return FWindow.OpenKelionGroup(path, closeOthers, restored, false);
}

void TMainStartPages::AskWhichTabs(TStartTab tab, const QStringList& openTabLines) {
  FWindow.AskWhichTabs(Take(tab), openTabLines);
}

QString TMainStartPages::ShortcutTarget(const QString& path) { return ::ShortcutTarget(path); }
