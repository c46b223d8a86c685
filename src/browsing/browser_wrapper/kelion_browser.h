#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "browsing/engine/web_browser.h"
#include "browsing/browser_wrapper/control_history.h"
#include "browsing/nav_history/nav_recorder.h"

// The host side of one page engine control, which it makes and fills: it
// records the tab's navigation history, routes the keys the engine leaves to
// its host, offers the page commands by their numbers and writes page files.
// It takes the title, navigate-complete, command-state and download events
// of the control for itself and raises them again, after its own
// processing, as its ...Wrapper signals; a listener subscribes to the other
// events on Control() directly. It is the control's host: the control's
// questions pass its own processing (a navigation is recorded, or forgotten
// when refused) and are answered by the host set here.
class TKelionBrowser : public QWidget, private TWebBrowserHost {
  Q_OBJECT

 public:
  // Browser helper objects do not exist on this platform: every identifier
  // of helperClassIds is skipped. Throws EVarkelionError when no page engine
  // is installed.
  explicit TKelionBrowser(const QStringList& helperClassIds, QWidget* parent = nullptr);
  ~TKelionBrowser() override;

  // Who answers the control's questions; set once, by the tab, as on the
  // control itself (TWebBrowser::SetHost).
  void SetHost(TWebBrowserHost* host);

  TWebBrowser* Control() const { return FBrowser; }
  // The pages this control has shown, for the back and forward lists.
  const TNavStack& History() const { return FRecorder.History(); }
  bool BackEnabled() const { return FRecorder.BackEnabled(); }
  bool ForwardEnabled() const { return FRecorder.ForwardEnabled(); }
  const QString& LastTitle() const { return FLastTitle; }

  void NavigateStopFirst(const QString& url);
  void RefreshNormal();
  void RefreshCompletely();

  // The page's commands. Each answers false when there is no document or
  // the command is unavailable now; QueryCommand tells a menu whether to
  // enable it. Find gives the control the focus first: its bar types into
  // the page.
  bool ExecCommand(TDocumentCommand command);
  bool QueryCommand(TDocumentCommand command) const;

  // 0 smallest .. 4 largest; the control clamps what is written.
  int TextSize() const;
  void SetTextSize(int size);
  // The larger (+1) and smaller (-1) keys: the value read, moved, not limited.
  void ChangeTextSize(int step);

  // Whether the page can be kept as a favorite: it has an address other
  // than the blank page. The favorites layer does the adding.
  bool CanAddToFavorites() const;

  // Page files. The engine hands out the document's markup asynchronously, so
  // these answer through done, on the UI thread (possibly before they
  // return); a failure answers false or an empty path.
  void SaveDocument(const QString& fileName, std::function<void(bool saved)> done);
  // A new file with a unique name in the temp folder, "tmp….htm".
  void SaveToTempFile(std::function<void(const QString& path)> done);
  // The page, with a BASE element naming its address first, as
  // FileNameFromTitle(LocationName) + ".htm" in a new private folder of the
  // temp folder (for sending the page).
  void SaveCopyWithBase(std::function<void(const QString& path)> done);

  // A file name from a page title: letters, digits, blanks and "." stay,
  // every other character becomes a blank.
  static QString FileNameFromTitle(const QString& title);
  // The address up to and including its last "/" after the eighth character;
  // with none, the address followed by "/".
  static QString BaseAddress(const QString& url);

  // Replaces the whole document with html; nothing without a document.
  void WriteDocument(const QString& html);
  // Runs script code in the page. Only JavaScript ("JScript", "JavaScript"
  // or no language) runs on this engine; code of other languages is skipped.
  void RunScript(const QString& code, const QString& language = QString());
  // The document whose element has the keyboard focus. The engine follows
  // the focus through frames itself, so this is the top document, whose
  // FocusedTag and FocusedEditable describe the focused element wherever it
  // is. nullptr without a document.
  TWebDocument* FocusedDocument() const;

  // window.history.length; 0 without a document.
  int HistoryLength() const;
  // Moves through the page's history by offset and History()'s position with it.
  void GoHistory(int offset);

 Q_SIGNALS:
  void OnTitleChangeWrapper(const QString& text);
  void OnNavigateComplete2Wrapper(TFrameId frame, const QString& url);
  void OnCommandStateChangeWrapper(TBrowserCommandState command, bool enabled);
  void OnDownloadBeginWrapper();
  void OnDownloadCompleteWrapper();
  // The page is being refreshed (the refresh operations, F5 in the page).
  void OnRefresh();
  // A key went down in the page: Enter or an Alt+key / any other key.
  void OnLaunchKey();
  void OnNoLaunchKey();
  // The page is scrolled with the wheel.
  void OnScroll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadHelperObject(const QString& classId);
  // TWebBrowserHost
  TNavigation BeforeNavigate2(TFrameId frame, const QString& url, const QString& targetFrameName) override;
  TWebBrowser* NewWindow2() override;

  void HandleNavigateComplete2(TFrameId frame, const QString& url);
  void HandleDocumentComplete(TFrameId frame);
  void HandleTitleChange(const QString& text);
  void HandleCommandStateChange(TBrowserCommandState command, bool enabled);
  void RecordDeferred();
  bool HandleKeyPress(const class QKeyEvent& key);
  bool FocusIsEditable() const;
  void StopWhenBusy();
  void DocumentMarkup(std::function<void(const QString& markup, bool ok)> done);

  TWebBrowser* FBrowser;
  TWebBrowserHost* FHost = nullptr;
  TControlHistory FControlHistory;
  TNavRecorder FRecorder;
  // Completed navigations (and the titles that came after them) wait for
  // the history until the document is complete; see RecordDeferred.
  QList<std::function<void()>> FDeferredSteps;
  QList<TFrameId> FDeferredFrames;
  QString FLastTitle;
};
