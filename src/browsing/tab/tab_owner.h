#pragma once

#include <QImage>
#include <QString>

class TBrowserTab;
class TWebBrowser;

// What a browser tab asks of the window that holds it: the main window with
// its tab strip and tab manager. Every call is made on the UI thread, often
// from inside an engine event of the tab, so the owner must not destroy a
// tab synchronously (DestroyTab frees it later, from the event loop).
class TTabOwner {
 public:
  virtual ~TTabOwner() = default;

  // The strip.
  virtual int VisibleTabCount() const = 0;
  virtual bool IsActiveTab(const TBrowserTab* tab) const = 0;
  // The main window is the active window of the desktop.
  virtual bool IsMainWindowActive() const = 0;
  // The closing tab is active: activate the tab that follows it (its left
  // neighbour, or its right one when it is the first).
  virtual void ActivateSuccessor(TBrowserTab* closing) = 0;
  // The tab has hidden itself and is to be freed.
  virtual void DestroyTab(TBrowserTab* tab) = 0;
  // A new tab in front, and one that stays behind the active tab.
  virtual TBrowserTab* NewTab() = 0;
  virtual TBrowserTab* NewTabBehind() = 0;
  // Free the tabs marked Closing, a little later.
  virtual void SweepClosing() = 0;

  // What the window shows of its active tab. Every tab reports; the owner
  // passes on only what the active tab says.
  virtual void UpdateCaption() = 0;
  // Zone, secure, busy and privacy panels, read from the tab.
  virtual void RefreshIndicators(TBrowserTab* tab) = 0;
  virtual void ShowStatusText(TBrowserTab* tab, const QString& text) = 0;
  virtual void ShowProgress(TBrowserTab* tab, int percent) = 0;
  // The tab's history flags changed.
  virtual void UpdateBackForward(TBrowserTab* tab) = 0;
  // The tab's top frame navigated to url (the address history).
  virtual void AddressNavigated(TBrowserTab* tab, const QString& url) = 0;
  virtual void ShowAddress(TBrowserTab* tab, const QString& url) = 0;
  // The tab's page entered (on) or left its own full screen, as a video's
  // full-screen button asks.
  virtual void PageFullScreen(TBrowserTab* tab, bool on) = 0;
  // The tab's page is about to show a dialog: the tab comes to the front, so
  // the dialog belongs to the page one sees.
  virtual void BringForward(TBrowserTab* tab) = 0;

  // The first address of a tab opened for a page's new-window request:
  // answers whether the tab may load it.
  virtual bool AcceptFirstNavigation(TBrowserTab* tab, const QString& url) = 0;
  // A page asks for a new window: the popup decision. Answers the control
  // that is to show the window, or nullptr to refuse the request.
  virtual TWebBrowser* NewWindowRequested(TBrowserTab* tab) = 0;
  // The first completed navigation to a named host since start.
  virtual void TriggerUpdateCheck() = 0;
  // Adds a site's icon (16 x 16) to the window's tab image list; answers
  // its index there, or -1 when it could not be added.
  virtual int AddTabImage(const QImage& picture) = 0;
  // Tabs show their sites' icons (the window's copy of ShowFavIcons).
  virtual bool ShowFavIcons() const = 0;
};
