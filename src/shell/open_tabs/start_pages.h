#pragma once

#include <QString>

// Which tab a start page goes into: the window's active page, or a tab made
// for it with the window's NewTab (placed as NewTab places tabs; when several
// are opened in a row each must land behind the one before, so that restored
// tabs keep their order).
enum class TStartTab { Active, New };

// What opening the start pages asks of the main window.
class TStartPagesHost {
 public:
  virtual ~TStartPagesHost() = default;

  // Whether the window has an active page (at first show: its first, empty tab).
  virtual bool HasActivePage() const = 0;
  // NavigateTo: the tab loads the address.
  virtual void NavigateTo(TStartTab tab, const QString& address) = 0;
  // OpenAddress: the tab loads the address and keeps it as its home address;
  // skipProgressIcon spares the tab the progress pictures while it loads.
  virtual void OpenAddress(TStartTab tab, const QString& address, bool skipProgressIcon) = 0;
  // A saved tab brought back without loading: the tab stands for the address
  // with its saved title (empty when none was kept) and loads it once it is
  // shown; it is spared the progress pictures then.
  virtual void OpenAddressWhenShown(TStartTab tab, const QString& address, const QString& title) = 0;
  // The tab goes to the browser's home page.
  virtual void GoHome(TStartTab tab) = 0;
  // The tab shows the blank page.
  virtual void GoBlank(TStartTab tab) = 0;
  // Opens the KelionGroup file at path as tabs, closing the other tabs first
  // when closeOthers (the first entry then goes into the kept tab); restored
  // spares the tabs the progress pictures. Answers whether any tab was opened
  // (a missing or empty file opens none).
  virtual bool OpenKelionGroup(const QString& path, bool closeOthers, bool restored) = 0;
  // The target address of an Internet shortcut file; empty when unreadable.
  virtual QString ShortcutTarget(const QString& path) = 0;
  // After a crash loop: the tab shows our page that lists the saved tabs
  // (the lines of last.dat) and asks which of them to open.
  virtual void AskWhichTabs(TStartTab tab, const QStringList& openTabLines) = 0;
};

// What this start was asked for. The main window copies these from the
// start-up state and empties its StartAddress and PendingAddress itself.
struct TStartRequest {
  QString StartAddress;    // the address of the command line (trimmed); may be empty
  bool NoHome = false;     // --nohome or Ctrl held: one blank tab, StartupPage kept
  QString PendingAddress;  // an address handed over before the window existed
  bool CrashLoop = false;  // the last two runs ended uncleanly: ask before restoring the tabs
};

// Opens what the first show of the main window shows: the one-shot
// StartupPage (then cleared in the options), the start-up mode (Home, Blank,
// Last, or the start-up KelionGroup) unless an address was given and
// SkipOnExternal is on, the given address, and the pending one. In a crash
// loop the mode Last asks which saved tabs to open instead of opening them;
// otherwise it brings them back to load when shown, or, with
// RestoreTabsLazily off, loading at once. Reads the options StartupMode,
// StartupPage, StartupKelionGroup, SkipOnExternal, RestoreTabsLazily and
// CommandLine. Runs once per process. When last.dat cannot be read the
// saved tabs are skipped, everything else still opens, and then the file's
// EFileError is thrown.
void OpenStartPages(TStartPagesHost& host, const TStartRequest& request);
