#include "browsing/browser_wrapper/kelion_browser.h"

#include <QVBoxLayout>

#include "settings/options.h"
#include "util/url_strings.h"

TKelionBrowser::TKelionBrowser(const QStringList& helperClassIds, QWidget* parent)
    : QWidget(parent), FBrowser(CreateWebBrowser(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FBrowser);
  setFocusProxy(FBrowser);

  for (const QString& id : helperClassIds) LoadHelperObject(id);

  FBrowser->SetSuppressScriptErrors(Options().GetBool(TBoolOption::SuppressScriptErrors));
  FBrowser->InstallInputFilter(this);

  connect(FBrowser, &TWebBrowser::BeforeNavigate2, this, &TKelionBrowser::HandleBeforeNavigate2);
  connect(FBrowser, &TWebBrowser::NavigateComplete2, this, &TKelionBrowser::HandleNavigateComplete2);
  connect(FBrowser, &TWebBrowser::TitleChange, this, &TKelionBrowser::HandleTitleChange);
  connect(FBrowser, &TWebBrowser::CommandStateChange, this, &TKelionBrowser::HandleCommandStateChange);
  connect(FBrowser, &TWebBrowser::DownloadBegin, this, &TKelionBrowser::OnDownloadBeginWrapper);
  connect(FBrowser, &TWebBrowser::DownloadComplete, this, &TKelionBrowser::OnDownloadCompleteWrapper);
}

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

void TKelionBrowser::HandleBeforeNavigate2(TFrameId frame, const QString& url, const QString& targetFrameName,
                                           bool& cancel) {
  bool recorded = false;
  const bool scriptOrMail = StartsWith(url, QStringLiteral("mailto:")) || StartsWith(url, QStringLiteral("javascript:"));
  if (!scriptOrMail && FPendingFrame == 0) {
    const bool qualifies = frame == FBrowser->Application() || (FFrameCount > 0 && !targetFrameName.isEmpty());
    if (qualifies) {
      FPendingFrame = frame;
      FPendingTarget = targetFrameName;
      recorded = true;
    }
  }
  Q_EMIT OnBeforeNavigate2Wrapper(frame, url, targetFrameName, cancel);
  // A refused navigation never completes; left pending it would keep every
  // later navigation of this control out of the history.
  if (cancel && recorded) {
    FPendingFrame = 0;
    FPendingTarget.clear();
  }
}

void TKelionBrowser::HandleNavigateComplete2(TFrameId frame, const QString& url) {
  if (FPendingFrame != 0 && frame == FPendingFrame) {
    RecordHistory(url);
    FPendingFrame = 0;
  }
  Q_EMIT OnNavigateComplete2Wrapper(frame, url);
}

void TKelionBrowser::RecordHistory(const QString& url) {
  if (TWebDocument* document = FBrowser->Document()) FFrameCount = document->FrameCount();
  const int oldLength = FHistoryLen;
  const int newLength = HistoryLength();
  FHistoryLen = newLength;
  const QString title = FBrowser->LocationName();

  if (oldLength < newLength || newLength == 0) {
    if (FForwardEnabled) {
      FHistory.Sync(url, FPendingTarget, FBackEnabled, FForwardEnabled);
    } else {
      if (newLength == 0) FHistory.Clear();
      FHistory.Append(title, url, FPendingTarget);
    }
  } else if (oldLength == newLength) {
    FHistory.Sync(url, FPendingTarget, FBackEnabled, FForwardEnabled);
  } else {
    FHistory.Push(title, url, newLength, FPendingTarget);
  }
}

void TKelionBrowser::HandleTitleChange(const QString& text) {
  FHistory.SetCurrentTitle(text);
  FLastTitle = text;
  Q_EMIT OnTitleChangeWrapper(text);
}

void TKelionBrowser::HandleCommandStateChange(TBrowserCommandState command, bool enabled) {
  if (command == TBrowserCommandState::Forward) FForwardEnabled = enabled;
  if (command == TBrowserCommandState::Back) FBackEnabled = enabled;
  Q_EMIT OnCommandStateChangeWrapper(command, enabled);
}

TWebDocument* TKelionBrowser::FocusedDocument() const { return FBrowser->Document(); }

int TKelionBrowser::HistoryLength() const {
  TWebDocument* document = FBrowser->Document();
  return document ? document->HistoryLength() : 0;
}

void TKelionBrowser::GoHistory(int offset) {
  TWebDocument* document = FBrowser->Document();
  if (!document) return;
  document->GoHistory(offset);
  FHistory.MoveBy(offset);
}

void TKelionBrowser::WriteDocument(const QString& html) {
  if (TWebDocument* document = FBrowser->Document()) document->Write(html);
}

void TKelionBrowser::RunScript(const QString& code, const QString& language) {
  const bool javaScript = language.isEmpty() || language.compare(QStringLiteral("JScript"), Qt::CaseInsensitive) == 0 ||
                          language.compare(QStringLiteral("JavaScript"), Qt::CaseInsensitive) == 0;
  if (javaScript && FBrowser->Document()) FBrowser->RunScript(code);
}
