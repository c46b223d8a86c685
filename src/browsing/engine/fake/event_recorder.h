#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>

#include "browsing/engine/web_browser.h"

// The host of a control that records every question and event of it as a
// line of text, in order:
//   "BeforeNavigate2 top http://a/", "NavigateComplete2 left http://a/l.htm",
//   "ProgressChange 50/100", "CommandStateChange Back true".
// The top frame is "top"; a sub frame is its name on a fake control, else
// "frame1", "frame2", ... in order of first appearance. Line text for the
// other events: "TitleChange A", "StatusTextChange x", "DownloadBegin",
// "NewWindow2", "NavigateError top http://a/ 404", "SetSecureLockIcon 6",
// "ClientToHostWindow 300x200", "WindowSetWidth 300", "ViewSourceRequested
// view-source:http://a/".
class TEventRecorder : public QObject, private TWebBrowserHost {
  Q_OBJECT

 public:
  // Becomes the control's host until it is destroyed, which must be before
  // the control.
  explicit TEventRecorder(TWebBrowser& control);
  ~TEventRecorder() override;

  const QStringList& Lines() const { return FLines; }
  // Only the lines that start with one of the event names.
  QStringList Lines(const QStringList& events) const;
  void Clear() { FLines.clear(); }
  // Refuse BeforeNavigate2 for this address (in any frame).
  void CancelNavigationTo(const QString& url) { FCancelled.append(url); }
  // Answers NewWindow2 with what the maker gives; without one, refuses.
  void SetNewWindowMaker(std::function<TWebBrowser*()> maker) { FNewWindowMaker = std::move(maker); }

 private:
  TNavigation BeforeNavigate2(TFrameId frame, const QString& url, const QString& targetFrameName) override;
  TWebBrowser* NewWindow2() override;
  QString FrameText(TFrameId frame);
  void Add(QString line) { FLines.append(std::move(line)); }

  TWebBrowser& FControl;
  QStringList FLines;
  QStringList FCancelled;
  std::function<TWebBrowser*()> FNewWindowMaker;
  QHash<TFrameId, QString> FFrameNames;
};
