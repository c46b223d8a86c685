#include "shell/tab_lifecycle/tab_lifecycle_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStackedWidget>
#include <map>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/permission_bar.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "shell/tab_manager/fake_tab_manager_host.h"
#include "support/page_lifecycle_print.h"

namespace {
using enum TPageLifecycle;

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kGiB = qint64(1) << 30;

class TSettableMemory : public TMemoryStatus {
 public:
  TMemoryFigures Result{16 * kGiB, 8 * kGiB};
  std::optional<TMemoryFigures> Figures() const override { return Result; }
};

TFakeWebBrowser& Control(TBrowserTab* tab) { return *static_cast<TFakeWebBrowser*>(tab->Browser()->Control()); }

// The controller over a tab model whose front tab a page stack shows, as the
// window's does; the clock only moves when the test moves it.
class TabLifecycleControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWebBrowserFactory(FakeWebBrowserFactory());
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    FHost.Model = &FTabs;
    QObject::connect(&FTabs, &TTabManager::PageInserted, &FStack, [this](TBrowserTab* tab) { FStack.addWidget(tab); });
    QObject::connect(&FTabs, &TTabManager::ActivePageChanged, &FStack, [this](TBrowserTab* tab) {
      if (tab) FStack.setCurrentWidget(tab);
    });
    FStack.resize(400, 300);
    FStack.show();
    auto memory = std::make_unique<TSettableMemory>();
    FMemory = memory.get();
    FController = std::make_unique<TTabLifecycleController>(
        FTabs, TPageLifecycleSettings{.FreezeAfterMs = 5 * kMinute, .LowMemoryPercent = 5}, std::move(memory),
        [this] { return FNow; });
  }
  void TearDown() override {
    FController.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstallLanguage(nullptr);
  }

  // A tab in front with its page loaded.
  TBrowserTab* Open(const QString& name) {
    TBrowserTab* tab = FTabs.NewTab();
    tab->OpenAddress("http://site/" + name);
    return tab;
  }
  QList<TPageLifecycle> States() const {
    QList<TPageLifecycle> states;
    for (TBrowserTab* tab : FTabs.Pages()) states << Control(tab).Lifecycle();
    return states;
  }
  // The addresses the tab's page completes from now on.
  const QStringList& LoadsOf(TBrowserTab* tab) {
    QStringList& loads = FLoads[tab];
    QObject::connect(&Control(tab), &TWebBrowser::DocumentComplete, tab,
                     [&loads](TFrameId, const QString& url) { loads << url; });
    return loads;
  }
  void CheckAfter(qint64 ms) {
    FNow += ms;
    FController->Check();
  }

  // The stack outlives the model, which lets go of the tabs first, as the
  // window's does.
  QStackedWidget FStack;
  TFakeTabManagerHost FHost;
  TTabManager FTabs{FHost, {}};
  TSettableMemory* FMemory = nullptr;
  qint64 FNow = 0;
  std::map<TBrowserTab*, QStringList> FLoads;
  std::unique_ptr<TTabLifecycleController> FController;
};

// Each tab is hidden from the moment another comes to the front. A page
// that plays sound or asks for a feature is left running.
TEST_F(TabLifecycleControllerTest, TabsHiddenLongEnoughAreFrozenUnlessTheirPageIsInUse) {
  TBrowserTab* a = Open("a");
  TBrowserTab* b = Open("b");
  FNow = 1 * kMinute;
  TBrowserTab* c = Open("c");
  TBrowserTab* d = Open("d");
  Control(b).SetActivity({.Audible = true});
  Control(c).AskPermission("http://site/", TPageFeature::Geolocation);
  Open("front");

  CheckAfter(5 * kMinute - 1);
  EXPECT_EQ(States(), QList({Frozen, Active, Active, Active, Active})) << "a was hidden a minute earlier";
  CheckAfter(1);
  EXPECT_EQ(States(), QList({Frozen, Active, Active, Frozen, Active}));

  // Shown again, a tab counts as hidden anew when it leaves the front.
  FTabs.ActivatePage(a);
  FTabs.ActivatePage(d);
  CheckAfter(1 * kMinute);
  EXPECT_EQ(States(), QList({Active, Active, Active, Active, Active}));
  EXPECT_EQ(c->PermissionBar()->PendingCount(), 1);
}

// Short of memory the frozen tab hidden longest goes first; brought to the
// front, a discarded tab loads its page again before anything is drawn, and
// a frozen one simply runs again.
TEST_F(TabLifecycleControllerTest, ATabShownAgainIsActiveFirstAndADiscardedOneReloads) {
  TBrowserTab* a = Open("a");
  TBrowserTab* b = Open("b");
  Open("front");
  CheckAfter(10 * kMinute);
  EXPECT_EQ(States(), QList({Frozen, Frozen, Active}));

  FMemory->Result = {16 * kGiB, kGiB / 4};
  CheckAfter(1000);
  EXPECT_EQ(States(), QList({Discarded, Frozen, Active}));
  EXPECT_EQ(a->LocationURL(), "http://site/a");

  const QStringList& aLoads = LoadsOf(a);
  FTabs.ActivatePage(a);
  EXPECT_EQ(Control(a).Lifecycle(), Active);
  EXPECT_EQ(aLoads, QStringList({"http://site/a"}));
  EXPECT_EQ(a->LoadState(), TBrowserTab::kComplete);

  const QStringList& bLoads = LoadsOf(b);
  FTabs.ActivatePage(b);
  EXPECT_EQ(Control(b).Lifecycle(), Active);
  EXPECT_EQ(bLoads, QStringList());
}
}  // namespace
