#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include "browsing/blocking/list_match.h"

class TBrowserTab;
class TfrmMain;
class TWebBrowser;

// The main window's popup side: it decides every page's request for a new
// window and the first address of the tab opened for it, keeps the popup
// list, counts refusals and gives the notice (a beep, the status bar's mark
// for a second, the message). It watches the mouse over the active tab's
// page, which tells a request the person asked for from one a page raised
// by itself.
class TPopupGuard : public QObject {
  Q_OBJECT

 public:
  explicit TPopupGuard(TfrmMain& window);

  // popup.dat, as loaded at start and after every change.
  void LoadList();
  const QStringList& List() const { return FList; }

  TListVerdict CheckPopupList(const QString& address);
  void NotifyPopupBlocked(const QString& text);

  // The one decision on a page's request for a new window: the control that
  // shows it, or null to refuse.
  TWebBrowser* NewWindowRequested(TBrowserTab* opener);
  bool AcceptFirstNavigation(TBrowserTab* tab, const QString& url);

  // A tab was closed with a Ctrl shortcut: Ctrl held for a second more is
  // still that shortcut, not a wish for a new window.
  void TabClosedWithCtrl() { FLastCtrlClose = Tick(); }

  // The popup list dialog's count: adds this run's refusals to the stored
  // total first, and answers it.
  int TakeCountIntoTotal();
  // At exit: the count into its total, the list and the check switch stored.
  void StoreAtExit();

  // The notice of a refusal is on (the option, or off for this run once its
  // box was ticked).
  bool NoticeOn() const { return FNoticeOn; }
  void SetNoticeOn(bool on) { FNoticeOn = on; }
  int BlockedCount() const { return FBlockedCount; }

  // Two witnesses of the last new-window request: whether the rules took it
  // for one the person asked for (a click with at most two moves since, or
  // a launch key), and whether the engine saw a user gesture. The rules
  // decide; the engine's view is kept to compare.
  struct TWitnesses {
    bool Rules = false;
    bool Engine = false;
  };
  TWitnesses LastWitnesses() const { return FLastWitnesses; }
  void SetCheckEnabled(bool on) { FCheckEnabled = on; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  quint32 Tick() const;
  qint64 SinceTick(quint32 tick) const;
  void ShowNotice(const QString& text);

  TfrmMain& FWindow;
  QElapsedTimer FClock;
  QStringList FList;
  bool FCheckEnabled = true;
  bool FNoticeOn = true;
  bool FNoticePending = false;
  int FBlockedCount = 0;
  quint32 FLastCtrlClose = 0;
  TWitnesses FLastWitnesses;
};
