/*
 * Wires one engine control into a widget and keeps the tab's navigation history in step with it.
 * BeforeNavigate2 records the attempt and passes the question to FHost; NavigateComplete2 then
 * only queues a step, and titles that follow queue behind it. RecordDeferred plays the queue when
 * the document completes, the next top navigation starts or GoHistory is called. Signals go out
 * without waiting for the queue, so a listener may hear of a page before History() has it.
 */
#include "browsing/browser_wrapper/kelion_browser.h"

#include <QScopeGuard>
#include <QVBoxLayout>

#include "settings/options.h"

// FControlHistory is built from FBrowser and FRecorder from FControlHistory, so the header must go
// on declaring the three in this order.
TKelionBrowser::TKelionBrowser(const QStringList& helperClassIds, QWidget* parent)
    : QWidget(parent), FBrowser(CreateWebBrowser(this)), FControlHistory(*FBrowser), FRecorder(FControlHistory) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FBrowser);
  setFocusProxy(FBrowser);

  for (const QString& id : helperClassIds) LoadHelperObject(id);

  FBrowser->SetSuppressScriptErrors(Options().GetBool(TBoolOption::SuppressScriptErrors));
  FBrowser->InstallInputFilter(this);
  // From here on the control may call BeforeNavigate2 and NewWindow2; both cope with FHost still
  // being null.
  FBrowser->SetHost(this);

  connect(FBrowser, &TWebBrowser::NavigateComplete2, this, &TKelionBrowser::HandleNavigateComplete2);
  connect(FBrowser, &TWebBrowser::DocumentComplete, this, &TKelionBrowser::HandleDocumentComplete);
  connect(FBrowser, &TWebBrowser::TitleChange, this, &TKelionBrowser::HandleTitleChange);
  connect(FBrowser, &TWebBrowser::CommandStateChange, this, &TKelionBrowser::HandleCommandStateChange);
  connect(FBrowser, &TWebBrowser::DownloadBegin, this, &TKelionBrowser::OnDownloadBeginWrapper);
  connect(FBrowser, &TWebBrowser::DownloadComplete, this, &TKelionBrowser::OnDownloadCompleteWrapper);
}

// The control is a child widget, deleted by the QWidget base after this class's own members are
// gone, so it must let go of its host first.
TKelionBrowser::~TKelionBrowser() { FBrowser->SetHost(nullptr); }

void TKelionBrowser::SetHost(TWebBrowserHost* host) { TWebBrowserHost::Take(FHost, host); }

// There is no helper-object mechanism in this engine, so no identifier names
// anything that could be loaded.
void TKelionBrowser::LoadHelperObject(const QString&) {}

void TKelionBrowser::StopWhenBusy() {
  if (FBrowser->Busy()) FBrowser->Stop();
}

void TKelionBrowser::NavigateStopFirst(const QString& url) {
  StopWhenBusy();
  FBrowser->Navigate(url);
}

void TKelionBrowser::RefreshNormal() {
  StopWhenBusy();
  FBrowser->Refresh();
  Q_EMIT OnRefresh();
}

void TKelionBrowser::RefreshCompletely() {
  StopWhenBusy();
  FBrowser->Refresh2(TRefreshLevel::Completely);
  Q_EMIT OnRefresh();
}

TWebBrowserHost::TNavigation TKelionBrowser::BeforeNavigate2(TFrameId frame, const QString& url,
                                                             const QString& targetFrameName) {
  const bool topFrame = frame == FBrowser->Application();
  // Steps left from the last page go in before the new navigation, or the history would get them
  // out of order. A subframe navigation leaves them waiting, since the page around it may still be
  // loading.
  if (topFrame) RecordDeferred();
  FRecorder.BeforeNavigate2(frame, topFrame, url, targetFrameName);
  // A navigation the host refuses, or fails to answer, never completes.
  TNavigation answer = TNavigation::Cancel;
  // The answer starts as Cancel, so the record is also taken back when FHost leaves by an
  // exception.
  const auto forgetRefused = qScopeGuard([&] {
    if (answer == TNavigation::Cancel) FRecorder.NavigationCancelled(frame);
  });
  answer = FHost ? FHost->BeforeNavigate2(frame, url, targetFrameName) : TNavigation::Proceed;
  return answer;
}

TWebBrowser* TKelionBrowser::NewWindow2() { return FHost ? FHost->NewWindow2() : nullptr; }

void TKelionBrowser::HandleNavigateComplete2(TFrameId frame, const QString& url) {
  FDeferredFrames.append(frame);
  FDeferredSteps.append([this, frame, url] { FRecorder.NavigateComplete2(frame, url); });
  Q_EMIT OnNavigateComplete2Wrapper(frame, url);
}

// The engine reports a navigation's commit before it knows everything the
// history reads of it: the frames of the page are counted only when its
// document completes. So a completed navigation reaches the history when the
// document of its frame completes (the top document's when the top frame is
// among them), or at the latest when the next page starts.
void TKelionBrowser::HandleDocumentComplete(TFrameId frame) {
  const TFrameId top = FBrowser->Application();
  // While the top frame is waiting, a subframe that completes first is ignored. When only
  // subframes wait, the first of them to complete plays the whole queue, the steps of the others
  // included.
  if (frame == top || (!FDeferredFrames.contains(top) && FDeferredFrames.contains(frame))) RecordDeferred();
}

void TKelionBrowser::RecordDeferred() {
  // Both lists are emptied before the steps run, so a step that led back here would find nothing
  // to play twice.
  const QList<std::function<void()>> steps = std::exchange(FDeferredSteps, {});
  FDeferredFrames.clear();
  for (const auto& step : steps) step();
}

void TKelionBrowser::HandleTitleChange(const QString& text) {
  // Recorded at once, a title that follows a waiting navigation would reach the history before its
  // page does.
  if (FDeferredSteps.isEmpty()) {
    FRecorder.TitleChange(text);
  } else {
    FDeferredSteps.append([this, text] { FRecorder.TitleChange(text); });
  }
  FLastTitle = text;
  Q_EMIT OnTitleChangeWrapper(text);
}

void TKelionBrowser::HandleCommandStateChange(TBrowserCommandState command, bool enabled) {
  if (command == TBrowserCommandState::Back) FRecorder.BackStateChange(enabled);
  if (command == TBrowserCommandState::Forward) FRecorder.ForwardStateChange(enabled);
  Q_EMIT OnCommandStateChangeWrapper(command, enabled);
}

TWebDocument* TKelionBrowser::FocusedDocument() const { return FBrowser->Document(); }

int TKelionBrowser::HistoryLength() const { return FControlHistory.HistoryLength(); }

void TKelionBrowser::GoHistory(int offset) {
  // The offset counts from the current position, so completed pages must be in the history before
  // it moves.
  RecordDeferred();
  FRecorder.GoHistory(offset);
}

void TKelionBrowser::WriteDocument(const QString& html) {
  if (TWebDocument* document = FBrowser->Document()) document->Write(html);
}

void TKelionBrowser::RunScript(const QString& code, const QString& language) {
  const bool javaScript = language.isEmpty() || language.compare(QStringLiteral("JScript"), Qt::CaseInsensitive) == 0 ||
                          language.compare(QStringLiteral("JavaScript"), Qt::CaseInsensitive) == 0;
  if (javaScript && FBrowser->Document()) FBrowser->RunScript(code);
}
