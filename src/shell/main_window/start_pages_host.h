#pragma once

#include "shell/open_tabs/start_pages.h"

class TBrowserTab;
class TfrmMain;

// The main window as the start pages see it: the first, empty tab or a new
// one, each asked to load its start page.
class TMainStartPages : public TStartPagesHost {
 public:
  explicit TMainStartPages(TfrmMain& window) : FWindow(window) {}

  bool HasActivePage() const override;
  void NavigateTo(TStartTab tab, const QString& address) override;
  void OpenAddress(TStartTab tab, const QString& address, bool skipProgressIcon) override;
  void OpenAddressWhenShown(TStartTab tab, const QString& address, const QString& title) override;
  void GoHome(TStartTab tab) override;
  void GoBlank(TStartTab tab) override;
  bool OpenKelionGroup(const QString& path, bool closeOthers, bool restored) override;
  QString ShortcutTarget(const QString& path) override;
  void AskWhichTabs(TStartTab tab, const QStringList& openTabLines) override;

 private:
  TBrowserTab* Take(TStartTab tab);

  TfrmMain& FWindow;
};
