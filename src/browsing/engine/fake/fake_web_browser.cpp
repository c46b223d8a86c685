#include "browsing/engine/fake/fake_web_browser.h"

#include <QUrl>

namespace {
QString CommandName(TDocumentCommand command) {
  switch (command) {
    case TDocumentCommand::SaveAs: return "SaveAs";
    case TDocumentCommand::Print: return "Print";
    case TDocumentCommand::PrintNoPrompt: return "PrintNoPrompt";
    case TDocumentCommand::PrintPreview: return "PrintPreview";
    case TDocumentCommand::PageSetup: return "PageSetup";
    case TDocumentCommand::Properties: return "Properties";
    case TDocumentCommand::Cut: return "Cut";
    case TDocumentCommand::Copy: return "Copy";
    case TDocumentCommand::Paste: return "Paste";
    case TDocumentCommand::SelectAll: return "SelectAll";
    case TDocumentCommand::Find: return "Find";
    case TDocumentCommand::ViewSource: return "ViewSource";
    case TDocumentCommand::CreateDesktopShortcut: return "CreateDesktopShortcut";
  }
  return {};
}
}  // namespace

TFakeWebBrowser::TFakeWebBrowser(QWidget* parent) : TWebBrowser(parent), FDocument(*this) {
  setFocusPolicy(Qt::StrongFocus);
}

void TFakeWebBrowser::Navigate(const QString& url) {
  if (FStartsLoadsLater) {
    QMetaObject::invokeMethod(this, [this, url] { Load(url, -1); }, Qt::QueuedConnection);
  } else {
    Load(url, -1);
  }
}

void TFakeWebBrowser::AskPageToClose() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        switch (FCloseBehaviour) {
          case TCloseBehaviour::Close:
            CloseRequest().Answer(true);
            break;
          case TCloseBehaviour::AskLeave:
            Q_EMIT PageDialogOpening();
            CloseRequest().Hold();
            CloseRequest().Answer(FDialogs.ConfirmLeave(window(), PageSite(QUrl(FUrl))));
            break;
          case TCloseBehaviour::Hang:
            break;
        }
      },
      Qt::QueuedConnection);
}

void TFakeWebBrowser::GoBack() {
  if (FHistoryIndex > 0) Load(FHistory[FHistoryIndex - 1], FHistoryIndex - 1);
}

void TFakeWebBrowser::GoForward() {
  if (FHistoryIndex + 1 < FHistory.size()) Load(FHistory[FHistoryIndex + 1], FHistoryIndex + 1);
}

void TFakeWebBrowser::GoToHistoryOffset(int offset) {
  const int index = FHistoryIndex + offset;
  if (index >= 0 && index < FHistory.size()) Load(FHistory[index], index);
}

void TFakeWebBrowser::Refresh() {
  if (FHistoryIndex >= 0) Load(FHistory[FHistoryIndex], FHistoryIndex);
}

void TFakeWebBrowser::Refresh2(TRefreshLevel) { Refresh(); }

void TFakeWebBrowser::Load(const QString& url, int historyIndex) {
  if (!HostAllowsNavigation(Application(), url)) return;
  FPending = TPendingLoad{url, historyIndex};
  FReadyState = TReadyState::Loading;
  Q_EMIT DownloadBegin();
  if (!FDeferred) Complete();
}

void TFakeWebBrowser::Finish() {
  if (FPending) Complete();
}

// A stop ends the load before its document arrived, as the engine does:
// the page shown stays and is reported complete again. Only a control that
// shows nothing yet takes the stopped address as its page.
void TFakeWebBrowser::Stop() {
  if (!FPending) return;
  const TPendingLoad load = *std::exchange(FPending, std::nullopt);
  if (!FHasDocument) Commit(load);
  EndWithoutDocument();
}

void TFakeWebBrowser::Complete() {
  const TPendingLoad load = *FPending;
  const TFakeNavigation script = FScripts.value(load.Url);
  if (script.IsDownload()) {
    EndWithoutDocument();
    return;
  }
  Commit(load);
  // Like the engine, the control names the page only when its title differs.
  if (const QString title = script.TitleFor(load.Url); title != FTitle) {
    FTitle = title;
    Q_EMIT TitleChange(FTitle);
  }
  FDocument.SetFrameCount(script.Frames().size());
  FDocument.SetLinks(script.DocumentLinks());
  FDocument.SetBodyHtml(script.BodyHtml());
  for (const TFakeFrame& frame : script.Frames()) LoadFrame(frame, QString());
  for (int step : script.ProgressSteps()) Q_EMIT ProgressChange(step, 100);
  if (script.ErrorStatus() != 0) Q_EMIT NavigateError(Application(), load.Url, script.ErrorStatus());
  if (script.SecureLockLevel() != FSecureLock) {
    FSecureLock = script.SecureLockLevel();
    Q_EMIT SetSecureLockIcon(FSecureLock);
  }
  FPending.reset();
  FReadyState = TReadyState::Complete;
  Q_EMIT DownloadComplete();
  Q_EMIT DocumentComplete(Application(), load.Url);
  for (const QString& url : script.NewWindows()) RequestNewWindow(url);
}

// The load ends without a new document: the page shown is complete again.
void TFakeWebBrowser::EndWithoutDocument() {
  FPending.reset();
  FReadyState = TReadyState::Complete;
  Q_EMIT DownloadComplete();
  Q_EMIT DocumentComplete(Application(), FUrl);
}

void TFakeWebBrowser::Commit(const TPendingLoad& load) {
  if (load.HistoryIndex < 0) {
    FHistory = FHistory.mid(0, FHistoryIndex + 1);
    FHistory.append(load.Url);
    FHistoryIndex = FHistory.size() - 1;
  } else {
    FHistoryIndex = load.HistoryIndex;
  }
  FUrl = load.Url;
  FHasDocument = true;
  FReadyState = TReadyState::Interactive;
  FDocument.SetFocus(QString(), false);
  // The history's state is current before the commit is reported, so a
  // listener that records the navigation sees where it leads.
  UpdateCommandState();
  Q_EMIT NavigateComplete2(Application(), load.Url);
}

void TFakeWebBrowser::LoadFrame(const TFakeFrame& frame, const QString& targetName) {
  const TFrameId id = FrameIdFor(frame.Name);
  if (!HostAllowsNavigation(id, frame.Url, targetName)) return;
  Q_EMIT NavigateComplete2(id, frame.Url);
  Q_EMIT DocumentComplete(id, frame.Url);
}

void TFakeWebBrowser::NavigateFrame(const QString& frameName, const QString& url) { LoadFrame({frameName, url}, frameName); }

TFrameId TFakeWebBrowser::FrameIdFor(const QString& frameName) {
  const QString name = frameName.isEmpty() ? QString("frame%1").arg(++FFrameOrdinal) : frameName;
  if (!FFrameIds.contains(name)) FFrameIds.insert(name, NewFrameId());
  return FFrameIds.value(name);
}

TWebBrowser* TFakeWebBrowser::RequestNewWindow(const QString& url) {
  TWebBrowser* control = HostNewWindow();
  if (control) control->Navigate(url);
  return control;
}

void TFakeWebBrowser::ChangeTitle(const QString& title) {
  FTitle = title;
  Q_EMIT TitleChange(title);
}

void TFakeWebBrowser::RequestGeometry(int width, int height) {
  Q_EMIT ClientToHostWindow(width, height);
  Q_EMIT WindowSetWidth(width);
  Q_EMIT WindowSetHeight(height);
}

void TFakeWebBrowser::UpdateCommandState() {
  ReportHistoryState(FHistoryIndex > 0, FHistoryIndex + 1 < FHistory.size());
}

bool TFakeWebBrowser::ExecCommand(TDocumentCommand command) {
  if (!QueryCommand(command)) return false;
  FCommands.append(CommandName(command));
  if (command == TDocumentCommand::ViewSource) Q_EMIT ViewSourceRequested("view-source:" + FUrl);
  return true;
}

void TFakeWebBrowser::RunScript(const QString& code, std::function<void(const QVariant&)> done) {
  FRunScripts.append(code);
  if (done) done(QVariant());
}

void TFakeWebBrowser::SetLifecycle(TPageLifecycle state) {
  if (state == FLifecycle) return;
  if (state != TPageLifecycle::Active && isVisible()) return;
  if (state == TPageLifecycle::Frozen && FLifecycle == TPageLifecycle::Discarded) return;
  const bool reload = FLifecycle == TPageLifecycle::Discarded;
  FLifecycle = state;
  if (reload) Refresh();
}

void TFakeWebBrowser::showEvent(QShowEvent* event) {
  SetLifecycle(TPageLifecycle::Active);
  TWebBrowser::showEvent(event);
}

QString TFakeDocument::Title() const { return FControl.LocationName(); }

QString TFakeDocument::Url() const { return FControl.LocationURL(); }

int TFakeDocument::HistoryLength() const { return FControl.History().size(); }

void TFakeDocument::GoHistory(int offset) {
  if (offset == 0)
    FControl.Refresh();
  else
    FControl.GoToHistoryOffset(offset);
}

TWebBrowserFactory FakeWebBrowserFactory(TFakeWebBrowser** lastMade) {
  return [lastMade](QWidget* parent) -> TWebBrowser* {
    auto* control = new TFakeWebBrowser(parent);
    if (lastMade) *lastMade = control;
    return control;
  };
}
