#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "browsing/engine/web_document.h"

// What navigating a fake control to one address produces, written as a
// chain: Script("http://a/").Title("A").Frame("left", "http://a/l.htm").
struct TFakeFrame {
  QString Name;
  QString Url;
};

class TFakeNavigation {
 public:
  TFakeNavigation& Title(QString title) { FTitle = std::move(title); FHasTitle = true; return *this; }
  // A sub frame that loads with the page, in order.
  TFakeNavigation& Frame(QString name, QString url) { FFrames.append({std::move(name), std::move(url)}); return *this; }
  TFakeNavigation& Progress(QList<int> steps) { FProgress = std::move(steps); return *this; }
  // The load fails with this status (NavigateError before DocumentComplete).
  TFakeNavigation& Error(int status) { FError = status; return *this; }
  // The page asks for a new window showing this address once it has loaded.
  TFakeNavigation& NewWindow(QString url) { FNewWindows.append(std::move(url)); return *this; }
  TFakeNavigation& Links(QList<TDocumentLink> links) { FLinks = std::move(links); return *this; }
  TFakeNavigation& Html(QString bodyHtml) { FBodyHtml = std::move(bodyHtml); return *this; }
  TFakeNavigation& SecureLock(int level) { FSecureLock = level; return *this; }
  // The answer is a file to download: nothing commits, the page shown stays.
  TFakeNavigation& Download() { FDownload = true; return *this; }

  QString TitleFor(const QString& url) const { return FHasTitle ? FTitle : url; }
  const QList<TFakeFrame>& Frames() const { return FFrames; }
  const QList<int>& ProgressSteps() const { return FProgress; }
  int ErrorStatus() const { return FError; }
  const QStringList& NewWindows() const { return FNewWindows; }
  const QList<TDocumentLink>& DocumentLinks() const { return FLinks; }
  const QString& BodyHtml() const { return FBodyHtml; }
  int SecureLockLevel() const { return FSecureLock; }
  bool IsDownload() const { return FDownload; }

 private:
  QString FTitle;
  bool FHasTitle = false;
  QList<TFakeFrame> FFrames;
  QList<int> FProgress{100};
  int FError = 0;
  QStringList FNewWindows;
  QList<TDocumentLink> FLinks;
  QString FBodyHtml;
  int FSecureLock = 0;
  bool FDownload = false;
};
