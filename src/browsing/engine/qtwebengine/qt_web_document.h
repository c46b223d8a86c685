#pragma once

#include "browsing/engine/web_document.h"

class QWebEnginePage;
struct TPageReport;

// The top document of a Qt WebEngine page: the snapshot our page script
// reports, history and title from the engine, reads and writes through
// scripts in our own world (so they work whatever the page defines).
class TQtWebDocument : public TWebDocument {
 public:
  explicit TQtWebDocument(QWebEnginePage& page) : FPage(page) {}

  // A new top document: the snapshot starts empty.
  void Reset();
  void TakeLoadReport(const TPageReport& report);
  void TakeFocusReport(const TPageReport& report);

  QString Title() const override;
  QString Url() const override;
  QList<TDocumentLink> Links() const override { return FLinks; }
  int FrameCount() const override { return FFrameCount; }
  bool DesignMode() const override { return FDesignMode; }
  void SetDesignMode(bool on) override;
  int HistoryLength() const override;
  void GoHistory(int offset) override;
  QString FocusedTag() const override { return FFocusedTag; }
  bool FocusedEditable() const override { return FFocusedEditable || FDesignMode; }
  void BodyText(std::function<void(const QString&)> done) const override;
  void BodyHtml(std::function<void(const QString&)> done) const override;
  void SetBodyHtml(const QString& html) override;
  void Write(const QString& html) override;

 private:
  void RunInOwnWorld(const QString& code) const;

  QWebEnginePage& FPage;
  QList<TDocumentLink> FLinks;
  int FFrameCount = 0;
  bool FDesignMode = false;
  QString FFocusedTag;
  bool FFocusedEditable = false;
};
