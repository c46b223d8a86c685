#pragma once

#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>

#include "browsing/engine/qtwebengine/engine_guard.h"
#include "browsing/engine/qtwebengine/qt_page_dialogs.h"

// What a page asks of the control that shows it.
class TPageHost {
 public:
  virtual ~TPageHost() = default;
  virtual bool OnNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) = 0;
  // A page asks for a new window; the host opens it in a page of its own
  // (request.openIn) or leaves it, which refuses it.
  virtual void OnNewWindowRequest(QWebEngineNewWindowRequest& request) = 0;
  // A console message; answers whether it was one of our page reports.
  virtual bool OnConsoleMessage(const QString& message) = 0;
  virtual bool SuppressScriptErrors() const = 0;
};

// The engine's page, handing its questions to the control. A question whose
// handling fails is answered as refused: no navigation, no window, no
// dialog's consent.
class TQtWebPage : public QWebEnginePage {
  Q_OBJECT

 public:
  TQtWebPage(QWebEngineProfile* profile, TPageHost& host, QObject* parent)
      : QWebEnginePage(profile, parent), FHost(host) {
    // The request, unlike createWindow, tells whether a user gesture raised it.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { RunGuarded([&] { FHost.OnNewWindowRequest(request); }); });
  }

  TQtPageDialogHooks& Dialogs() { return FDialogs; }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    return GuardedAnswer(false, [&] { return FHost.OnNavigationRequest(url, type, isMainFrame); });
  }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    if (GuardedAnswer(true, [&] { return FHost.OnConsoleMessage(message); })) return;
    // The engine never shows script errors in a dialog; they go to the console
    // log, and not even there while suppressed.
    if (level == ErrorMessageLevel && FHost.SuppressScriptErrors()) return;
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
  }
  void javaScriptAlert(const QUrl& origin, const QString& message) override {
    RunGuarded([&] { FDialogs.Alert(origin, message); });
  }
  bool javaScriptConfirm(const QUrl& origin, const QString& message) override {
    return GuardedAnswer(false, [&] { return FDialogs.Confirm(origin, message); });
  }
  bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                        QString* result) override {
    return GuardedAnswer(false, [&] { return FDialogs.Prompt(origin, message, defaultValue, result); });
  }
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedTypes) override {
    return GuardedAnswer(QStringList(), [&] { return FDialogs.ChooseFiles(mode, oldFiles, acceptedTypes); });
  }

 private:
  TPageHost& FHost;
  TQtPageDialogHooks FDialogs{*this};
};
