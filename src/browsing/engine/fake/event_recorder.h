#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include "browsing/engine/web_browser.h"

// Records every event of a control as a line of text, in order:
//   "BeforeNavigate2 top http://a/", "NavigateComplete2 left http://a/l.htm",
//   "ProgressChange 50/100", "CommandStateChange Back true".
// The top frame is "top"; a sub frame is its name on a fake control, else
// "frame1", "frame2", ... in order of first appearance. Line text for the
// other events: "TitleChange A", "StatusTextChange x", "DownloadBegin",
// "NewWindow2", "NavigateError top http://a/ 404", "SetSecureLockIcon 6",
// "ClientToHostWindow 300x200", "WindowSetWidth 300", "ViewSourceRequested
// view-source:http://a/".
class TEventRecorder : public QObject {
  Q_OBJECT

 public:
  explicit TEventRecorder(TWebBrowser& control);

  const QStringList& Lines() const { return FLines; }
  // Only the lines that start with one of the event names.
  QStringList Lines(const QStringList& events) const;
  void Clear() { FLines.clear(); }
  // Refuse BeforeNavigate2 for this address (in any frame).
  void CancelNavigationTo(const QString& url) { FCancelled.append(url); }

 private:
  QString FrameText(TFrameId frame);
  void Add(QString line) { FLines.append(std::move(line)); }

  TWebBrowser& FControl;
  QStringList FLines;
  QStringList FCancelled;
  QHash<TFrameId, QString> FFrameNames;
};
