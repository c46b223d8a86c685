#pragma once

#include <QBuffer>
#include <QDialog>
#include <QList>
#include <QPageLayout>
#include <QPointer>
#include <functional>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QPushButton;
class QWebEnginePage;

// A page's prints to PDF, one at a time: the engine leaves a request made
// while another is under way unanswered. Later requests wait their turn;
// one whose receiver has gone by then is dropped.
class TPagePrints : public QObject {
  Q_OBJECT

 public:
  using TDone = std::function<void(const QByteArray& pdf)>;

  // The prints of the page, made on first use; they go with the page.
  static TPagePrints& Of(QWebEnginePage& page);
  // done runs with the document (empty when the engine made none) while
  // receiver exists.
  void Request(QObject* receiver, const QPageLayout& layout, TDone done);

 private:
  struct TJob {
    QPointer<QObject> Receiver;
    QPageLayout Layout;
    TDone Done;
  };
  explicit TPagePrints(QWebEnginePage& page);
  void StartNext();

  QWebEnginePage& FPage;
  QList<TJob> FWaiting;
  bool FPrinting = false;
};

// Renders every page of a document into a printer, at most maxDpi dots per
// inch (the pages are images; the printer's own resolution would make them
// needlessly large). Answers false when the printer cannot be painted on.
bool PrintPdfDocument(QPdfDocument& document, QPrinter& printer, int maxDpi = 300);
// The same for a document the engine made; false also when it is no PDF.
bool PrintPdf(const QByteArray& pdf, QPrinter& printer);

// The preview of a page as it prints: the engine prints the page to a PDF
// document in the background, and the window shows that document when it
// arrives (the engine is never waited for). Print prints the document shown;
// Page Setup changes the printer's page and prepares the preview again.
// Non-modal; it closes with the control it belongs to, and deletes itself.
class TPrintPreview : public QDialog {
  Q_OBJECT

 public:
  TPrintPreview(QWebEnginePage& page, QPrinter& printer, QWidget* parent);
  ~TPrintPreview() override;

  // Asks the engine for the page as it prints now.
  void Prepare();
  // The pages of the document shown; 0 while it is being prepared.
  int PageCount() const;
  // Prints the document shown, without asking (the Print button asks for
  // the printer first). Answers false when there is nothing to print yet.
  bool PrintTo(QPrinter& printer);

 Q_SIGNALS:
  // A document has arrived (or the engine could not make one).
  void Prepared();

 private:
  void OnPdf(int request, const QByteArray& pdf);
  void btnPrintClick();
  void btnPageSetupClick();
  void ShowState(const QString& text);

  QPointer<QWebEnginePage> FPage;
  QPrinter& FPrinter;
  QPdfDocument* FDocument;
  QBuffer FData;
  int FRequest = 0;

  QLabel* lblState;
  QPdfView* pvPages;
  QPushButton* btnPrint;
  QPushButton* btnPageSetup;
  QPushButton* btnClose;
};
