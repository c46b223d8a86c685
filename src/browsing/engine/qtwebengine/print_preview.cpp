#include "browsing/engine/qtwebengine/print_preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEnginePage>

#include "browsing/engine/qtwebengine/engine_guard.h"
#include "settings/language.h"

namespace {
QString Text(const char* key) { return Language().GetText("PAGE_ENGINE", key); }

// The size in pixels of a page of pointSize (1/72 inch) at dpi.
QSize PixelsAt(const QSizeF& pointSize, int dpi) { return (pointSize * dpi / 72.0).toSize(); }
}  // namespace

TPagePrints& TPagePrints::Of(QWebEnginePage& page) {
  auto* prints = page.findChild<TPagePrints*>(QString(), Qt::FindDirectChildrenOnly);
  return prints ? *prints : *new TPagePrints(page);
}

TPagePrints::TPagePrints(QWebEnginePage& page) : QObject(&page), FPage(page) {}

void TPagePrints::Request(QObject* receiver, const QPageLayout& layout, TDone done) {
  FWaiting.append({receiver, layout, std::move(done)});
  StartNext();
}

void TPagePrints::StartNext() {
  if (FPrinting) return;
  while (!FWaiting.isEmpty() && !FWaiting.first().Receiver) FWaiting.removeFirst();
  if (FWaiting.isEmpty()) return;
  const TJob job = FWaiting.takeFirst();
  FPrinting = true;
  QPointer<TPagePrints> self(this);
  FPage.printToPdf(
      [self, job](const QByteArray& pdf) {
        if (self) {
          self->FPrinting = false;
          // The next print starts after the engine's answer has returned.
          QMetaObject::invokeMethod(self, &TPagePrints::StartNext, Qt::QueuedConnection);
        }
        if (job.Receiver) RunGuarded([&] { job.Done(pdf); });
      },
      job.Layout);
}

bool PrintPdfDocument(QPdfDocument& document, QPrinter& printer, int maxDpi) {
  if (document.pageCount() <= 0) return false;
  // The document's pages are whole sheets, margins included.
  const bool fullPage = printer.fullPage();
  printer.setFullPage(true);
  QPainter painter;
  const bool painting = painter.begin(&printer);
  const int dpi = qMin(printer.resolution(), maxDpi);
  for (int page = 0; painting && page < document.pageCount(); ++page) {
    if (page > 0) printer.newPage();
    const QImage image = document.render(page, PixelsAt(document.pagePointSize(page), dpi));
    painter.drawImage(QRectF(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size()), image);
  }
  if (painting) painter.end();
  printer.setFullPage(fullPage);
  return painting;
}

bool PrintPdf(const QByteArray& pdf, QPrinter& printer) {
  QBuffer data;
  data.setData(pdf);
  data.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&data);
  return PrintPdfDocument(document, printer);
}

TPrintPreview::TPrintPreview(QWebEnginePage& page, QPrinter& printer, QWidget* parent)
    : QDialog(parent), FPage(&page), FPrinter(printer), FDocument(new QPdfDocument(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Text("PreviewCaption"));
  lblState = new QLabel(this);
  pvPages = new QPdfView(this);
  pvPages->setDocument(FDocument);
  pvPages->setPageMode(QPdfView::PageMode::MultiPage);
  pvPages->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  btnPrint = new QPushButton(Text("PreviewPrint"), this);
  btnPageSetup = new QPushButton(Text("PreviewPageSetup"), this);
  btnClose = new QPushButton(Language().GetGlobalText("Close"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnPrint);
  buttons->addWidget(btnPageSetup);
  buttons->addWidget(lblState, 1);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(pvPages, 1);
  resize(640, 800);

  connect(btnPrint, &QPushButton::clicked, this, &TPrintPreview::btnPrintClick);
  connect(btnPageSetup, &QPushButton::clicked, this, &TPrintPreview::btnPageSetupClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
  Prepare();
}

// The view draws its pages in a thread of its own, from the document, which
// reads them from FData while it draws. They go in that order, before the
// members: deleting the view waits for the page it is drawing.
TPrintPreview::~TPrintPreview() {
  delete pvPages;
  delete FDocument;
}

// Only the answer to the latest request is shown; the engine may still
// answer an earlier one, or answer after the window has gone.
void TPrintPreview::Prepare() {
  if (!FPage) return;
  const int request = ++FRequest;
  btnPrint->setEnabled(false);
  ShowState(Text("PreviewPreparing"));
  TPagePrints::Of(*FPage).Request(this, FPrinter.pageLayout(),
                                  [this, request](const QByteArray& pdf) { OnPdf(request, pdf); });
}

int TPrintPreview::PageCount() const {
  return FDocument->status() == QPdfDocument::Status::Ready ? FDocument->pageCount() : 0;
}

bool TPrintPreview::PrintTo(QPrinter& printer) { return PageCount() > 0 && PrintPdfDocument(*FDocument, printer); }

void TPrintPreview::OnPdf(int request, const QByteArray& pdf) {
  if (request != FRequest) return;
  FDocument->close();
  FData.close();
  FData.setData(pdf);
  FData.open(QIODevice::ReadOnly);
  if (!pdf.isEmpty()) FDocument->load(&FData);
  const bool shown = PageCount() > 0;
  btnPrint->setEnabled(shown);
  ShowState(shown ? QString() : Text("PreviewFailed"));
  Q_EMIT Prepared();
}

void TPrintPreview::btnPrintClick() {
  QPrintDialog dialog(&FPrinter, this);
  if (dialog.exec() == QDialog::Accepted) PrintTo(FPrinter);
}

void TPrintPreview::btnPageSetupClick() {
  QPageSetupDialog dialog(&FPrinter, this);
  if (dialog.exec() == QDialog::Accepted) Prepare();
}

void TPrintPreview::ShowState(const QString& text) { lblState->setText(text); }
