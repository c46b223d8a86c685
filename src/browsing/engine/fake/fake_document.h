#pragma once

#include "browsing/engine/web_document.h"

class TFakeWebBrowser;

// The fake control's document: every value is plain state a test may set;
// reads answer at once.
class TFakeDocument : public TWebDocument {
 public:
  explicit TFakeDocument(TFakeWebBrowser& control) : FControl(control) {}

  QString Title() const override;
  QString Url() const override;
  QList<TDocumentLink> Links() const override { return FLinks; }
  int FrameCount() const override { return FFrameCount; }
  bool DesignMode() const override { return FDesignMode; }
  void SetDesignMode(bool on) override { FDesignMode = on; }
  int HistoryLength() const override;
  void GoHistory(int offset) override;
  QString FocusedTag() const override { return FFocusedTag; }
  bool FocusedEditable() const override { return FFocusedEditable || FDesignMode; }
  void BodyText(std::function<void(const QString&)> done) const override { done(FBodyText); }
  void BodyHtml(std::function<void(const QString&)> done) const override { done(FBodyHtml); }
  void SetBodyHtml(const QString& html) override { FBodyHtml = html; }
  void Write(const QString& html) override { FWritten = html; FBodyHtml = html; }

  // Test side.
  void SetLinks(QList<TDocumentLink> links) { FLinks = std::move(links); }
  void SetFrameCount(int count) { FFrameCount = count; }
  void SetFocus(QString tag, bool editable) { FFocusedTag = std::move(tag); FFocusedEditable = editable; }
  void SetBodyText(QString text) { FBodyText = std::move(text); }
  QString Written() const { return FWritten; }
  QString CurrentBodyHtml() const { return FBodyHtml; }

 private:
  TFakeWebBrowser& FControl;
  QList<TDocumentLink> FLinks;
  int FFrameCount = 0;
  bool FDesignMode = false;
  QString FFocusedTag;
  bool FFocusedEditable = false;
  QString FBodyText;
  QString FBodyHtml;
  QString FWritten;
};
