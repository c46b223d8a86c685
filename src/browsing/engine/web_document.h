#pragma once

#include <QList>
#include <QString>
#include <functional>

// One link of a document: its text and its resolved target address.
struct TDocumentLink {
  QString Text;
  QString Href;
  bool operator==(const TDocumentLink&) const = default;
};

// The HTML document of a control's top frame.
//
// The engine renders in another process, so whatever the program asks
// synchronously is a snapshot the control keeps current: the links and the
// frame count are taken when the top document completes (before
// DocumentComplete is raised), the focused element whenever the keyboard focus
// moves inside the page, the title and the history as the engine reports them.
// Body text and markup are read asynchronously. Writes take effect in the page
// shortly after the call; the snapshot reflects them at once.
class TWebDocument {
 public:
  virtual ~TWebDocument() = default;

  virtual QString Title() const = 0;
  virtual QString Url() const = 0;

  // Anchors with an href, in document order.
  virtual QList<TDocumentLink> Links() const = 0;
  // Frames and iframes of the top document (window.frames.length).
  virtual int FrameCount() const = 0;

  virtual bool DesignMode() const = 0;
  virtual void SetDesignMode(bool on) = 0;

  // The page history of the control (window.history).
  virtual int HistoryLength() const = 0;
  virtual void GoHistory(int offset) = 0;

  // The element with the keyboard focus, looked up through frames: its tag
  // in upper case (empty when nothing in the page has the focus), and whether
  // it is editable (content-editable, or its document is in design mode).
  virtual QString FocusedTag() const = 0;
  virtual bool FocusedEditable() const = 0;

  virtual void BodyText(std::function<void(const QString&)> done) const = 0;
  virtual void BodyHtml(std::function<void(const QString&)> done) const = 0;
  virtual void SetBodyHtml(const QString& html) = 0;
  // Replaces the whole document (document.open, write, close).
  virtual void Write(const QString& html) = 0;
};
