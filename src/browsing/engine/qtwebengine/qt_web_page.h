#pragma once

#include <QWebEnginePage>

// What a page asks of the control that shows it.
class TPageHost {
 public:
  virtual ~TPageHost() = default;
  virtual bool OnNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) = 0;
  virtual QWebEnginePage* OnCreateWindow(QWebEnginePage::WebWindowType type) = 0;
  // A console message; answers whether it was one of our page reports.
  virtual bool OnConsoleMessage(const QString& message) = 0;
  virtual bool SuppressScriptErrors() const = 0;
};

// The engine's page, handing its questions to the control.
class TQtWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  TQtWebPage(QWebEngineProfile* profile, TPageHost& host, QObject* parent)
      : QWebEnginePage(profile, parent), FHost(host) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    return FHost.OnNavigationRequest(url, type, isMainFrame);
  }
  QWebEnginePage* createWindow(WebWindowType type) override { return FHost.OnCreateWindow(type); }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    if (FHost.OnConsoleMessage(message)) return;
    // The engine never shows script errors in a dialog; they go to the console
    // log, and not even there while suppressed.
    if (level == ErrorMessageLevel && FHost.SuppressScriptErrors()) return;
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
  }

 private:
  TPageHost& FHost;
};
