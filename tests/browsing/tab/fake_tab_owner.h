#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

#include "browsing/tab/browser_tab.h"
#include "browsing/tab/tab_images.h"
#include "browsing/tab/tab_owner.h"

// A window with a strip of tabs, as small as the tab needs: it keeps the
// tabs in order, knows the active one and writes every request of a tab to
// Log ("ShowAddress http://a/", "NewTabBehind", "DestroyTab 2"); of what a
// window shows, only the active tab's reports.
class TFakeTabOwner : public TTabOwner {
 public:
  QList<TBrowserTab*> Tabs;
  TBrowserTab* Active = nullptr;
  QStringList Log;
  bool AcceptFirst = true;
  bool MainWindowActive = true;
  bool FavIconsShown = true;

  // A new tab at the end; it becomes the active one, as the strip does.
  TBrowserTab* Add(bool hidden = false);
  int IndexOf(const TBrowserTab* tab) const { return Tabs.indexOf(const_cast<TBrowserTab*>(tab)); }
  // The log lines that start with one of these words.
  QStringList LogOf(const QStringList& requests) const;

  int VisibleTabCount() const override;
  bool IsActiveTab(const TBrowserTab* tab) const override { return tab == Active; }
  bool IsMainWindowActive() const override { return MainWindowActive; }
  void ActivateSuccessor(TBrowserTab* closing) override;
  void DestroyTab(TBrowserTab* tab) override;
  TBrowserTab* NewTab() override;
  TBrowserTab* NewTabBehind() override;
  void SweepClosing() override { Log << "SweepClosing"; }
  void UpdateCaption() override { Log << "UpdateCaption"; }
  void RefreshIndicators(TBrowserTab* tab) override { Log << QString("RefreshIndicators %1").arg(IndexOf(tab)); }
  void ShowStatusText(TBrowserTab* tab, const QString& text) override { Shown(tab, "ShowStatusText " + text); }
  void ShowProgress(TBrowserTab* tab, int percent) override { Shown(tab, QString("ShowProgress %1").arg(percent)); }
  void UpdateBackForward(TBrowserTab* tab) override { Shown(tab, "UpdateBackForward"); }
  void AddressNavigated(TBrowserTab* tab, const QString& url) override { Shown(tab, "AddressNavigated " + url); }
  void ShowAddress(TBrowserTab* tab, const QString& url) override { Shown(tab, "ShowAddress " + url); }
  void PageFullScreen(TBrowserTab* tab, bool on) override { Log << QString("PageFullScreen %1 %2").arg(IndexOf(tab)).arg(on); }
  void BringForward(TBrowserTab* tab) override { Log << QString("BringForward %1").arg(IndexOf(tab)); }
  bool AcceptFirstNavigation(TBrowserTab*, const QString& url) override;
  TWebBrowser* NewWindowRequested(TBrowserTab*) override;
  void TriggerUpdateCheck() override { Log << "TriggerUpdateCheck"; }
  // Site icons get indexes after the default page icon, in order.
  int AddTabImage(const QImage& picture) override {
    Images.append(picture);
    return TabImages::kWaiting + int(Images.size());
  }
  QList<QImage> Images;
  bool ShowFavIcons() const override { return FavIconsShown; }

 private:
  void Shown(const TBrowserTab* tab, const QString& line) {
    if (tab == Active) Log << line;
  }

  QWidget FStrip;
};
