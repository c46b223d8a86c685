// The document commands of the Qt WebEngine control.
#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QWebEngineFindTextResult>

#include "browsing/engine/desktop_shortcut.h"
#include "browsing/engine/download_names.h"
#include "browsing/engine/qtwebengine/engine_guard.h"
#include "browsing/engine/qtwebengine/find_bar.h"
#include "browsing/engine/qtwebengine/page_info_dialog.h"
#include "browsing/engine/qtwebengine/print_preview.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "platform/folders.h"
#include "platform/shell_folders.h"
#include "settings/language.h"
#include "settings/used_folders.h"

namespace {
// Zoom factors of the text sizes smallest .. largest.
constexpr qreal kTextSizeZoom[] = {0.6, 0.8, 1.0, 1.2, 1.5};
constexpr int kTextSizeCount = 5;

QWebEnginePage::WebAction EditAction(TDocumentCommand command) {
  switch (command) {
    case TDocumentCommand::Cut: return QWebEnginePage::Cut;
    case TDocumentCommand::Copy: return QWebEnginePage::Copy;
    case TDocumentCommand::Paste: return QWebEnginePage::Paste;
    case TDocumentCommand::SelectAll: return QWebEnginePage::SelectAll;
    default: return QWebEnginePage::NoWebAction;
  }
}
}  // namespace

bool TQtWebBrowser::QueryCommand(TDocumentCommand command) const {
  if (!FHasDocument) return false;
  const QWebEnginePage::WebAction action = EditAction(command);
  return action == QWebEnginePage::NoWebAction || FPage->action(action)->isEnabled();
}

bool TQtWebBrowser::ExecCommand(TDocumentCommand command) {
  if (!QueryCommand(command)) return false;
  switch (command) {
    case TDocumentCommand::SaveAs: SaveAs(); break;
    case TDocumentCommand::Print: Print(true); break;
    case TDocumentCommand::PrintNoPrompt: Print(false); break;
    case TDocumentCommand::PrintPreview: PrintPreview(); break;
    case TDocumentCommand::PageSetup: PageSetup(); break;
    case TDocumentCommand::Properties: ShowProperties(); break;
    case TDocumentCommand::Cut:
    case TDocumentCommand::Copy:
    case TDocumentCommand::Paste:
    case TDocumentCommand::SelectAll: FPage->triggerAction(EditAction(command)); break;
    case TDocumentCommand::Find: FFindBar->Open(); break;
    case TDocumentCommand::ViewSource: Q_EMIT ViewSourceRequested("view-source:" + LocationURL()); break;
    case TDocumentCommand::CreateDesktopShortcut: CreateDesktopShortcut(); break;
  }
  return true;
}

int TQtWebBrowser::TextSize() const {
  int nearest = 0;
  for (int size = 1; size < kTextSizeCount; ++size)
    if (qAbs(kTextSizeZoom[size] - FPage->zoomFactor()) < qAbs(kTextSizeZoom[nearest] - FPage->zoomFactor()))
      nearest = size;
  return nearest;
}

void TQtWebBrowser::SetTextSize(int size) { FPage->setZoomFactor(kTextSizeZoom[qBound(0, size, kTextSizeCount - 1)]); }

void TQtWebBrowser::SaveAs() {
  const QString proposed = QDir(DownloadFolder()).filePath(PageFileName(LocationName(), LocationURL()));
  const QString path = QFileDialog::getSaveFileName(this, Language().GetText("PAGE_ENGINE", "SaveAsCaption"),
                                                    proposed, Language().GetText("PAGE_ENGINE", "SaveAsFilter"));
  if (path.isEmpty()) return;
  RememberUsedFolder(path);
  FPage->save(path, QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
}

QPrinter& TQtWebBrowser::Printer() {
  if (!FPrinter) FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *FPrinter;
}

// The engine prints the page to a document in the background; it goes to
// the printer when it arrives.
void TQtWebBrowser::Print(bool prompt) {
  if (prompt) {
    QPrintDialog dialog(&Printer(), this);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  TPagePrints::Of(*FPage).Request(this, Printer().pageLayout(), [this](const QByteArray& pdf) { PrintPdf(pdf, Printer()); });
}

// One preview a control: asked again, it shows the page as it is now.
void TQtWebBrowser::PrintPreview() {
  if (auto* shown = findChild<TPrintPreview*>(QString(), Qt::FindDirectChildrenOnly)) {
    shown->Prepare();
    shown->raise();
    shown->activateWindow();
    return;
  }
  auto* preview = new TPrintPreview(*FPage, Printer(), this);
  preview->show();
}

void TQtWebBrowser::PageSetup() {
  QPageSetupDialog dialog(&Printer(), this);
  dialog.exec();
}

void TQtWebBrowser::ShowProperties() {
  const TPageInfo info{LocationName(), LocationURL(), FZone, TPageInfoDialog::ProtocolName(LocationURL()), -1};
  QPointer<TPageInfoDialog> dialog = new TPageInfoDialog(info, this);
  FPage->toHtml(Guarded([dialog](const QString& html) {
    if (dialog) dialog->SetSize(html.toUtf8().size());
  }));
  dialog->show();
}

void TQtWebBrowser::CreateDesktopShortcut() {
  const QString desktop = ShellFolder("Desktop");
  WriteDesktopShortcut(desktop.isEmpty() ? DesktopBase() : desktop, LocationName(), LocationURL());
}

void TQtWebBrowser::FindText(const QString& text, bool backward, std::function<void(int)> done) {
  const QWebEnginePage::FindFlags flags = backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags();
  FPage->findText(text, flags, Guarded([done = std::move(done)](const QWebEngineFindTextResult& result) {
    done(result.numberOfMatches());
  }));
}
