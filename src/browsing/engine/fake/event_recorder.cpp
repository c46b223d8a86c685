#include "browsing/engine/fake/event_recorder.h"

#include "browsing/engine/fake/fake_web_browser.h"

TEventRecorder::TEventRecorder(TWebBrowser& control) : FControl(control) {
  control.SetHost(this);
  auto* c = &control;
  connect(c, &TWebBrowser::NavigateComplete2, this,
          [this](TFrameId f, const QString& url) { Add(QString("NavigateComplete2 %1 %2").arg(FrameText(f), url)); });
  connect(c, &TWebBrowser::DocumentComplete, this,
          [this](TFrameId f, const QString& url) { Add(QString("DocumentComplete %1 %2").arg(FrameText(f), url)); });
  connect(c, &TWebBrowser::TitleChange, this, [this](const QString& t) { Add("TitleChange " + t); });
  connect(c, &TWebBrowser::StatusTextChange, this, [this](const QString& t) { Add("StatusTextChange " + t); });
  connect(c, &TWebBrowser::ProgressChange, this,
          [this](int p, int max) { Add(QString("ProgressChange %1/%2").arg(p).arg(max)); });
  connect(c, &TWebBrowser::CommandStateChange, this, [this](TBrowserCommandState command, bool enabled) {
    const char* name = command == TBrowserCommandState::Back ? "Back" : command == TBrowserCommandState::Forward ? "Forward" : "Update";
    Add(QString("CommandStateChange %1 %2").arg(name, enabled ? "true" : "false"));
  });
  connect(c, &TWebBrowser::DownloadBegin, this, [this] { Add("DownloadBegin"); });
  connect(c, &TWebBrowser::DownloadComplete, this, [this] { Add("DownloadComplete"); });
  connect(c, &TWebBrowser::SetSecureLockIcon, this, [this](int level) { Add(QString("SetSecureLockIcon %1").arg(level)); });
  connect(c, &TWebBrowser::PrivacyImpactedStateChange, this,
          [this](bool on) { Add(QString("PrivacyImpactedStateChange %1").arg(on ? "true" : "false")); });
  connect(c, &TWebBrowser::NavigateError, this, [this](TFrameId f, const QString& url, int status) {
    Add(QString("NavigateError %1 %2 %3").arg(FrameText(f), url).arg(status));
  });
  connect(c, &TWebBrowser::WindowSetResizable, this,
          [this](bool on) { Add(QString("WindowSetResizable %1").arg(on ? "true" : "false")); });
  connect(c, &TWebBrowser::WindowSetWidth, this, [this](int w) { Add(QString("WindowSetWidth %1").arg(w)); });
  connect(c, &TWebBrowser::WindowSetHeight, this, [this](int h) { Add(QString("WindowSetHeight %1").arg(h)); });
  connect(c, &TWebBrowser::ClientToHostWindow, this,
          [this](int w, int h) { Add(QString("ClientToHostWindow %1x%2").arg(w).arg(h)); });
  connect(c, &TWebBrowser::WindowClosing, this, [this] { Add("WindowClosing"); });
  connect(c, &TWebBrowser::ViewSourceRequested, this, [this](const QString& a) { Add("ViewSourceRequested " + a); });
}

TEventRecorder::~TEventRecorder() { FControl.SetHost(nullptr); }

TWebBrowserHost::TNavigation TEventRecorder::BeforeNavigate2(TFrameId frame, const QString& url,
                                                             const QString& targetFrameName) {
  Add(QString("BeforeNavigate2 %1 %2").arg(FrameText(frame), url) +
      (targetFrameName.isEmpty() ? QString() : " target=" + targetFrameName));
  return FCancelled.contains(url) ? TNavigation::Cancel : TNavigation::Proceed;
}

TWebBrowser* TEventRecorder::NewWindow2() {
  Add("NewWindow2");
  return FNewWindowMaker ? FNewWindowMaker() : nullptr;
}

QStringList TEventRecorder::Lines(const QStringList& events) const {
  QStringList chosen;
  for (const QString& line : FLines)
    if (events.contains(line.section(' ', 0, 0))) chosen.append(line);
  return chosen;
}

QString TEventRecorder::FrameText(TFrameId frame) {
  if (frame == FControl.Application()) return "top";
  if (auto* fake = qobject_cast<TFakeWebBrowser*>(&FControl); fake && !fake->FrameName(frame).isEmpty())
    return fake->FrameName(frame);
  if (!FFrameNames.contains(frame)) FFrameNames.insert(frame, QString("frame%1").arg(FFrameNames.size() + 1));
  return FFrameNames.value(frame);
}
