#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "shell/tab_manager/tab_manager.h"

// What holds after every operation of the model: the active page is one of
// its pages with a tab in the strip, and there is one whenever the strip
// shows a tab.
inline void ExpectTheActivePageHasATab(const TTabManager& tabs) {
  const TBrowserTab* active = tabs.GetActivePage();
  if (active) {
    EXPECT_GE(tabs.PageIndexOf(active), 0) << "the active page is not in the model";
    EXPECT_TRUE(active->TabVisible()) << "the active page has no tab";
  }
  EXPECT_EQ(active != nullptr, tabs.VisibleTabCount() > 0) << "tabs are shown without an active one";
}

// A main window as small as the manager needs: it answers from plain fields
// and writes every call to Log ("ShowStatusText x", "ActiveTabChanged B").
// A tab is named in the log by its caption. Each time the model re-sends
// its active tab (the end of every change of the front), the model is
// checked for the active-tab rule.
class TFakeTabManagerHost : public TTabManagerHost {
 public:
  Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
  bool AddressFocus = false;
  bool MainActive = false;
  bool ConfirmAnswer = true;
  bool ConfirmDontAsk = false;
  bool AcceptFirst = true;
  QString Caption;
  QStringList Log;
  const TTabManager* Model = nullptr;

  // The log lines that start with one of these words.
  QStringList LogOf(const QStringList& calls) const {
    QStringList lines;
    for (const QString& line : Log) {
      if (calls.contains(line.section(' ', 0, 0))) lines << line;
    }
    return lines;
  }

  Qt::KeyboardModifiers KeyboardModifiers() const override { return Modifiers; }
  bool AddressBoxHasFocus() const override { return AddressFocus; }
  bool IsMainWindowActive() const override { return MainActive; }
  bool ConfirmCloseAll(bool& dontAskAgain) override {
    Log << "ConfirmCloseAll";
    dontAskAgain = ConfirmDontAsk;
    return ConfirmAnswer;
  }
  void ActiveTabChanged(TBrowserTab* tab) override {
    Log << "ActiveTabChanged " + (tab ? tab->Caption() : "none");
    if (Model) ExpectTheActivePageHasATab(*Model);
  }
  void SetWindowCaption(const QString& caption) override { Caption = caption; }
  void ShowStatusText(const QString& text) override { Log << "ShowStatusText " + text; }
  void ShowProgress(int percent) override { Log << QString("ShowProgress %1").arg(percent); }
  void UpdateBackForward(bool canBack, bool canForward) override {
    Log << QString("UpdateBackForward %1 %2").arg(canBack).arg(canForward);
  }
  void AddressNavigated(const QString& url) override { Log << "AddressNavigated " + url; }
  void ShowAddress(const QString& url) override { Log << "ShowAddress " + url; }
  void PageFullScreenChanged(bool on) override { Log << QString("PageFullScreenChanged %1").arg(on); }
  void RefreshIndicators(TBrowserTab* tab) override { Log << "RefreshIndicators " + tab->Caption(); }
  TWebBrowser* NewWindowRequested(TBrowserTab*) override { return nullptr; }
  bool AcceptFirstNavigation(TBrowserTab*, const QString& url) override {
    Log << "AcceptFirstNavigation " + url;
    return AcceptFirst;
  }
  void TriggerUpdateCheck() override {}
  int AddTabImage(const QImage&) override { return -1; }
};
