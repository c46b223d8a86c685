#include "browsing/engine/qtwebengine/qt_web_document.h"

#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include "browsing/engine/qtwebengine/engine_guard.h"
#include "browsing/engine/qtwebengine/page_script.h"

void TQtWebDocument::Reset() {
  FLinks.clear();
  FFrameCount = 0;
  FDesignMode = false;
  FFocusedTag.clear();
  FFocusedEditable = false;
}

void TQtWebDocument::TakeLoadReport(const TPageReport& report) {
  FLinks = report.Links;
  FFrameCount = report.FrameCount;
  FDesignMode = report.DesignMode;
}

void TQtWebDocument::TakeFocusReport(const TPageReport& report) {
  FFocusedTag = report.FocusedTag;
  FFocusedEditable = report.FocusedEditable;
  if (report.TopFrame) FDesignMode = report.DesignMode;
}

QString TQtWebDocument::Title() const { return FPage.title(); }

QString TQtWebDocument::Url() const { return FPage.url().toString(); }

void TQtWebDocument::SetDesignMode(bool on) {
  FDesignMode = on;
  RunInOwnWorld(QString("document.designMode = %1;").arg(on ? "'on'" : "'off'"));
}

int TQtWebDocument::HistoryLength() const { return FPage.history()->count(); }

void TQtWebDocument::GoHistory(int offset) {
  // As window.history.go: 0 reloads, an offset beyond the history does nothing.
  if (offset == 0) {
    FPage.triggerAction(QWebEnginePage::Reload);
    return;
  }
  QWebEngineHistory* history = FPage.history();
  const QWebEngineHistoryItem item = history->itemAt(history->currentItemIndex() + offset);
  if (item.isValid()) history->goToItem(item);
}

void TQtWebDocument::BodyText(std::function<void(const QString&)> done) const {
  FPage.toPlainText(Guarded([done = std::move(done)](const QString& text) { done(text); }));
}

void TQtWebDocument::BodyHtml(std::function<void(const QString&)> done) const {
  FPage.runJavaScript("document.body ? document.body.innerHTML : ''", QWebEngineScript::ApplicationWorld,
                      Guarded([done = std::move(done)](const QVariant& html) { done(html.toString()); }));
}

void TQtWebDocument::SetBodyHtml(const QString& html) {
  RunInOwnWorld(QString("if (document.body) document.body.innerHTML = %1;").arg(JsStringLiteral(html)));
}

void TQtWebDocument::Write(const QString& html) {
  RunInOwnWorld(QString("document.open(); document.write(%1); document.close();").arg(JsStringLiteral(html)));
}

void TQtWebDocument::RunInOwnWorld(const QString& code) const {
  FPage.runJavaScript(code, QWebEngineScript::ApplicationWorld, {});
}
