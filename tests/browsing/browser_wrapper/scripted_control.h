#pragma once

#include <QVariant>
#include <optional>

#include "browsing/engine/fake/fake_web_browser.h"

// The fake control with what these tests need on top: a history length the
// test dictates (to show each rule of the history recording), and the page's
// markup handed out by script, as the real engine does.
class TScriptedDocument : public TWebDocument {
 public:
  explicit TScriptedDocument(TFakeDocument& inner) : FInner(inner) {}

  std::optional<int> ForcedHistoryLength;

  QString Title() const override { return FInner.Title(); }
  QString Url() const override { return FInner.Url(); }
  QList<TDocumentLink> Links() const override { return FInner.Links(); }
  int FrameCount() const override { return FInner.FrameCount(); }
  bool DesignMode() const override { return FInner.DesignMode(); }
  void SetDesignMode(bool on) override { FInner.SetDesignMode(on); }
  int HistoryLength() const override { return ForcedHistoryLength.value_or(FInner.HistoryLength()); }
  void GoHistory(int offset) override { FInner.GoHistory(offset); }
  QString FocusedTag() const override { return FInner.FocusedTag(); }
  bool FocusedEditable() const override { return FInner.FocusedEditable(); }
  void BodyText(std::function<void(const QString&)> done) const override { FInner.BodyText(std::move(done)); }
  void BodyHtml(std::function<void(const QString&)> done) const override { FInner.BodyHtml(std::move(done)); }
  void SetBodyHtml(const QString& html) override { FInner.SetBodyHtml(html); }
  void Write(const QString& html) override { FInner.Write(html); }

 private:
  TFakeDocument& FInner;
};

class TScriptedControl : public TFakeWebBrowser {
 public:
  explicit TScriptedControl(QWidget* parent) : TFakeWebBrowser(parent), FScripted(FakeDocument()) {}

  TScriptedDocument& Scripted() { return FScripted; }
  // What document.documentElement.outerHTML answers; none: the script fails.
  std::optional<QString> Markup;

  TWebDocument* Document() override { return TFakeWebBrowser::Document() ? &FScripted : nullptr; }
  void RunScript(const QString& code, std::function<void(const QVariant&)> done = {}) override {
    TFakeWebBrowser::RunScript(code);
    if (!done) return;
    done(code.contains(QLatin1String("outerHTML")) && Markup ? QVariant(*Markup) : QVariant());
  }

  // The last control made since InstallScriptedControls.
  static inline TScriptedControl* Last = nullptr;
  static void InstallScriptedControls() {
    SetWebBrowserFactory([](QWidget* parent) -> TWebBrowser* { return Last = new TScriptedControl(parent); });
  }

 private:
  TScriptedDocument FScripted;
};
