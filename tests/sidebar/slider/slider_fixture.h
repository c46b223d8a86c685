#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/url_history/history_store.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "sidebar/frm_slider.h"
#include "sidebar/slider_frame.h"
#include "sidebar/slider_host.h"

// Records what the side bar asks of its window.
class TRecordingHost : public TSliderHost {
 public:
  void OpenLocation(const QString& text, bool newTab) override {
    Calls << QStringLiteral("open %1%2").arg(text, newTab ? " new" : "");
  }
  void OpenInNewTab(const QString& address) override { Calls << "new tab " + address; }
  void OpenKelionGroup(const QString& path) override { Calls << "group " + path; }
  TWebBrowser* NewWindowForSearchPane() override {
    Calls << "new window";
    return NewWindow;
  }
  void ClearHistory() override { Calls << "clear history"; }
  void HideSlider() override { Calls << "hide"; }

  QStringList Calls;
  TWebBrowser* NewWindow = nullptr;
};

// A window whose client area is the side bar's frame around an empty page
// area, on the fake engine, with a history store of its own.
class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWebBrowserFactory([](QWidget* parent) { return new TFakeWebBrowser(parent); });
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    auto* layout = new QVBoxLayout(&FWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    FContent = new QWidget;
    FFrame = new TSliderFrame(FContent, &FWindow);
    layout->addWidget(FFrame);
    FWindow.resize(760, 500);
    FWindow.show();
  }
  void TearDown() override {
    FSlider.reset();
    InstallLanguage(nullptr);
  }

  TfrmSlider& MakeSlider(bool autoHide, bool dockRight) {
    FSlider = std::make_unique<TfrmSlider>(FHost, *FFrame, FStore, autoHide, dockRight);
    return *FSlider;
  }
  // The side bar's rectangle in the frame, and the column's.
  QRect DockRect() const { return QRect(FFrame->Dock()->mapTo(FFrame, QPoint(0, 0)), FFrame->Dock()->size()); }

  TRecordingHost FHost;
  QTemporaryDir FDir;
  THistoryStore FStore{FDir.filePath("history.db")};
  QWidget FWindow;
  QWidget* FContent = nullptr;
  TSliderFrame* FFrame = nullptr;
  std::unique_ptr<TfrmSlider> FSlider;
};
