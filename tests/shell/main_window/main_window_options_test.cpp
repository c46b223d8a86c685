// The options dialog's window on the fake engine: the options chosen take
// effect in the running window and its tabs, and what the window writes
// back at close keeps the choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <functional>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/tab/tab_images.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/commands.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/popup_guard.h"
#include "shell/open_tabs/last_tabs.h"
#include "shell/open_tabs/save_scheduler.h"
#include "shell/startup/startup_state.h"
#include "shell/tab_strip/vk_page_control.h"
#include "sidebar/frm_slider.h"
#include "support/wait_for.h"
#include "fake_window_fixture.h"

namespace {

using TChange = std::function<void(TOptionValues&)>;

// The options the dialog leaves to the window, which writes them at close.
bool WindowStoresItself(TBoolOption option) {
  return option == TBoolOption::OpenNewInForeground || option == TBoolOption::KGCloseFirst ||
         option == TBoolOption::OpenNewAtEnd || option == TBoolOption::ShowFavIcons ||
         option == TBoolOption::QuickSearchNewWin || option == TBoolOption::KBAutoExpand;
}

// What the dialog does on OK: it stores the options it stores, then hands
// the values as it opened and as chosen to the window.
void Choose(TfrmMain& window, const TChange& change) {
  const TOptionValues before = window.CurrentOptions();
  TOptionValues chosen = before;
  change(chosen);
  for (std::size_t i = 0; i < std::size(kBoolOptions); ++i) {
    const auto option = static_cast<TBoolOption>(i);
    if (chosen.Differs(before, option) && !WindowStoresItself(option)) Options().SetBool(option, chosen.Bool(option));
  }
  for (std::size_t i = 0; i < std::size(kIntOptions); ++i) {
    const auto option = static_cast<TIntOption>(i);
    if (chosen.Differs(before, option)) Options().SetInt(option, chosen.Int(option));
  }
  for (std::size_t i = 0; i < std::size(kStrOptions); ++i) {
    const auto option = static_cast<TStrOption>(i);
    if (chosen.Differs(before, option)) Options().SetStr(option, chosen.Str(option));
  }
  window.ApplyOptions(before, chosen);
}

TVKPageControl& Strip(TfrmMain& window) { return *window.findChild<TVKPageControl*>("pcPage"); }

TFakeWebBrowser& Control(const TBrowserTab* tab) { return *static_cast<TFakeWebBrowser*>(tab->Browser()->Control()); }

class MainWindowOptionsTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
    Options().SetStr(TStrOption::StartupMode, "Blank");
  }

  // A shown window with two pages: a long-titled one behind, and the
  // active one.
  std::unique_ptr<TfrmMain> OpenWindow() {
    auto window = std::make_unique<TfrmMain>();
    window->show();
    window->GetActivePage()->NavigateTo("http://a-page-with-a-long-address.test/");
    window->NewTab()->NavigateTo("http://b.test/");
    return window;
  }
};

struct TLiveCase {
  const char* Name;
  TChange Change;
  // The window shows the change (false before it, true after).
  std::function<bool(TfrmMain&)> Shows;
};

void PrintTo(const TLiveCase& c, std::ostream* out) { *out << c.Name; }

const TLiveCase kLiveCases[] = {
    {"TabsOnTop", [](TOptionValues& v) { v.SetBool(TBoolOption::TabsDown, false); },
     [](TfrmMain& w) { return Strip(w).TabPosition() == TTabPosition::Top; }},
    {"StandardColoursOnBothStrips", [](TOptionValues& v) { v.SetStr(TStrOption::TabColorScheme, "std"); },
     [](TfrmMain& w) {
       const QPalette palette = QApplication::palette();
       const QColor tab = palette.color(QPalette::Active, QPalette::Button);
       const QColor font = palette.color(QPalette::Active, QPalette::WindowText);
       const TVKPageControl& pages = *w.SideBar()->Pages();
       return Strip(w).InactiveTabColor() == tab && Strip(w).InactiveFontColor() == font &&
              pages.InactiveTabColor() == tab && pages.InactiveFontColor() == font;
     }},
    {"CustomColours", [](TOptionValues& v) { v.SetInt(TIntOption::InactiveTabColor, 0x0000FF); },
     [](TfrmMain& w) { return Strip(w).InactiveTabColor() == QColor(255, 0, 0); }},
    {"TitlesCutShorter", [](TOptionValues& v) { v.SetInt(TIntOption::LimitTitleLength, 10); },
     [](TfrmMain& w) { return w.Tabs().Page(0)->Caption() == "http://a-p..."; }},
    {"NoBoldTabOnBothStrips", [](TOptionValues& v) { v.SetBool(TBoolOption::BoldActiveTab, false); },
     [](TfrmMain& w) { return !Strip(w).BoldActiveTab() && !w.SideBar()->Pages()->BoldActiveTab(); }},
    {"NoSiteIcons", [](TOptionValues& v) { v.SetBool(TBoolOption::ShowFavIcons, false); },
     [](TfrmMain& w) { return w.Tabs().Page(0)->ImageIndex() == TabImages::kNone; }},
    {"NoGoButton", [](TOptionValues& v) { v.SetBool(TBoolOption::ShowGo, false); },
     [](TfrmMain& w) { return !w.findChild<QToolButton*>("tbGo")->isVisible(); }},
    {"TypedAddressInANewTab", [](TOptionValues& v) { v.SetBool(TBoolOption::AddressNewWin, true); },
     [](TfrmMain& w) {
       const int before = w.Tabs().PageCount();
       w.findChild<QComboBox*>("cboAddress")->lineEdit()->setText("http://typed.test/");
       w.findChild<QToolButton*>("tbGo")->click();
       return w.Tabs().PageCount() == before + 1;
     }},
    {"DoubleClickCloses", [](TOptionValues& v) { v.SetBool(TBoolOption::CloseTabOnDoubleClick, true); },
     [](TfrmMain& w) {
       const QPointer<TBrowserTab> tab = w.NewTab();
       Q_EMIT Strip(w).TabDoubleClicked(Strip(w).TabIndexOfPage(tab));
       return WaitFor([&] { return tab.isNull() || tab->Closing || !tab->TabVisible(); }, 2000);
     }},
    {"ScriptErrorsShownInEveryTab", [](TOptionValues& v) { v.SetBool(TBoolOption::SuppressScriptErrors, false); },
     [](TfrmMain& w) {
       return std::none_of(w.Tabs().Pages().begin(), w.Tabs().Pages().end(),
                           [](const TBrowserTab* tab) { return Control(tab).ScriptErrorsSuppressed(); });
     }},
    {"NoBorderAroundPages", [](TOptionValues& v) { v.SetBool(TBoolOption::UseFlatBrowserBorder, false); },
     [](TfrmMain& w) { return w.Tabs().Page(0)->frameStyle() == QFrame::NoFrame; }},
    {"NoOpenAllInTheFavoritesMenu", [](TOptionValues& v) { v.SetBool(TBoolOption::ShowOpenAllFavorites, false); },
     [](TfrmMain& w) { return !w.findChild<QAction*>("miOpenAll")->isVisible(); }},
    {"CtrlEnterTakesTheNewSuffix", [](TOptionValues& v) { v.SetStr(TStrOption::CtrlPost, ".de"); },
     [](TfrmMain& w) {
       QLineEdit* box = w.findChild<QComboBox*>("cboAddress")->lineEdit();
       box->setText("example");
       QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
       QApplication::sendEvent(box, &enter);
       return w.ActiveUrl() == "http://www.example.de";
     }},
    {"ActiveTitleInTheCaption", [](TOptionValues& v) { v.SetBool(TBoolOption::ShowActiveTitleInCaption, true); },
     [](TfrmMain& w) { return w.windowTitle() == "http://b.test/ - Varkelion"; }},
    {"NoPopupNotice", [](TOptionValues& v) { v.SetBool(TBoolOption::PopupKelionNotify, false); },
     [](TfrmMain& w) { return !w.Popups().NoticeOn(); }},
};

class MainWindowLiveOptionTest : public MainWindowOptionsTest, public ::testing::WithParamInterface<TLiveCase> {};

TEST_P(MainWindowLiveOptionTest, TheChoiceShowsInTheRunningWindow) {
  const std::unique_ptr<TfrmMain> window = OpenWindow();
  ASSERT_FALSE(GetParam().Shows(*window));
  Choose(*window, GetParam().Change);
  EXPECT_TRUE(GetParam().Shows(*window));
}

INSTANTIATE_TEST_SUITE_P(Options, MainWindowLiveOptionTest, ::testing::ValuesIn(kLiveCases),
                         [](const ::testing::TestParamInfo<TLiveCase>& info) { return info.param.Name; });

// Several rows of tabs, switched on and off in the running window: every
// tab shows and is found where it is drawn, and the pages give up the
// height the rows take, with the tabs below the pages and above them.
TEST_F(MainWindowOptionsTest, SeveralRowsOfTabsShowEveryTabAndShrinkThePages) {
  const std::unique_ptr<TfrmMain> window = OpenWindow();
  window->resize(900, 600);
  for (int i = 0; i < 28; ++i) window->NewTab()->NavigateTo(QString("http://page-%1.rows.test/").arg(i));
  TVKPageControl& strip = Strip(*window);
  QWidget* pages = window->GetActivePage()->parentWidget();
  for (const bool tabsDown : {true, false}) {
    Choose(*window, [&](TOptionValues& v) { v.SetBool(TBoolOption::TabsDown, tabsDown); });
    QApplication::processEvents();
    const int oneRowPages = pages->height();

    Choose(*window, [](TOptionValues& v) { v.SetBool(TBoolOption::MultipleLines, true); });
    QApplication::processEvents();
    EXPECT_GT(strip.TabRowCount(), 1);
    EXPECT_LT(pages->height(), oneRowPages);
    ASSERT_EQ(strip.TabCount(), 30);
    for (int tab = 0; tab < strip.TabCount(); ++tab) {
      const QRect rect = strip.TabRect(tab);
      EXPECT_TRUE(strip.rect().contains(rect)) << tab;
      EXPECT_EQ(strip.TabAtPoint(rect.center()), tab);
    }

    Choose(*window, [](TOptionValues& v) { v.SetBool(TBoolOption::MultipleLines, false); });
    QApplication::processEvents();
    EXPECT_EQ(strip.TabRowCount(), 1);
    EXPECT_EQ(pages->height(), oneRowPages);
  }
}

TSaveScheduler& SaveTimer(TfrmMain& window) {
  for (QObject* child : window.children())
    if (auto* timer = dynamic_cast<TSaveScheduler*>(child)) return *timer;
  throw std::logic_error("the window has no save timer");
}

// Switching to "Last" saves the tabs from then on, switching away stops it:
// neither a change of the tabs nor the close saves them any more.
TEST_F(MainWindowOptionsTest, TheStartupModeChosenDecidesAtOnceWhetherTheTabsAreSaved) {
  const std::unique_ptr<TfrmMain> window = OpenWindow();
  Choose(*window, [](TOptionValues& v) { v.SetStr(TStrOption::StartupMode, "Last"); });
  window->NewTab()->NavigateTo("http://c.test/");
  EXPECT_TRUE(WaitFor([] { return LoadOpenTabs().contains("url3=http://c.test/"); }));

  Choose(*window, [](TOptionValues& v) { v.SetStr(TStrOption::StartupMode, "Home"); });
  EXPECT_EQ(SaveTimer(*window).StartupMode(), "Home");
  window->NewTab()->NavigateTo("http://d.test/");
  EXPECT_FALSE(SaveTimer(*window).ChangePending());
  window->close();
  EXPECT_FALSE(LoadOpenTabs().join(' ').contains("d.test"));
}

// The dialog opens with what the window uses now, not with what was stored
// when it was made.
TEST_F(MainWindowOptionsTest, TheCurrentOptionsAreTheWindowsCopiesAsCommandsLeftThem) {
  const std::unique_ptr<TfrmMain> window = OpenWindow();
  window->Commands().Action(TCommand::ToggleDataEntryMode)->trigger();
  window->Commands().Action(TCommand::ToggleNewInFront)->trigger();
  const TOptionValues current = window->CurrentOptions();
  EXPECT_TRUE(current.Bool(TBoolOption::DataEntryMode));
  EXPECT_TRUE(current.Bool(TBoolOption::OpenNewInForeground));
  EXPECT_FALSE(Options().GetBool(TBoolOption::DataEntryMode));
}

// A choice the window keeps as its own copy is written at close; a stored
// choice a command undid afterwards is written back undone; an option the
// dialog did not change stays as another process left it.
TEST_F(MainWindowOptionsTest, WhatTheDialogChangedSurvivesARestartAndWhatItDidNotStaysAsItWas) {
  {
    const std::unique_ptr<TfrmMain> window = OpenWindow();
    Choose(*window, [](TOptionValues& v) {
      v.SetBool(TBoolOption::OpenNewAtEnd, true);
      v.SetBool(TBoolOption::QuickSearchNewWin, false);
      v.SetBool(TBoolOption::ShowFavIcons, false);
      v.SetBool(TBoolOption::DataEntryMode, true);
      v.SetInt(TIntOption::LimitTitleLength, 20);
    });
    EXPECT_TRUE(Options().GetBool(TBoolOption::QuickSearchNewWin)) << "written at close, not before";
    window->Commands().Action(TCommand::ToggleDataEntryMode)->trigger();
    Options().SetBool(TBoolOption::KGCloseFirst, true);
    window->close();
  }
  EXPECT_TRUE(Options().GetBool(TBoolOption::OpenNewAtEnd));
  EXPECT_FALSE(Options().GetBool(TBoolOption::QuickSearchNewWin));
  EXPECT_FALSE(Options().GetBool(TBoolOption::ShowFavIcons));
  EXPECT_FALSE(Options().GetBool(TBoolOption::DataEntryMode));
  EXPECT_EQ(Options().GetInt(TIntOption::LimitTitleLength), 20);
  EXPECT_TRUE(Options().GetBool(TBoolOption::KGCloseFirst));

  TfrmMain restarted;
  EXPECT_TRUE(restarted.CurrentOptions().Bool(TBoolOption::OpenNewAtEnd));
  EXPECT_FALSE(restarted.CurrentOptions().Bool(TBoolOption::QuickSearchNewWin));
}

}  // namespace
