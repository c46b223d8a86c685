#include "shell/main_window/tab_strip_binding.h"

#include "browsing/tab/browser_tab.h"
#include "shell/tab_manager/tab_manager.h"
#include "shell/tab_strip/vk_page_control.h"

TTabStripBinding::TTabStripBinding(TTabManager& tabs, TVKPageControl& strip, TCloseByMouse closeByMouse,
                                   QObject* parent)
    : QObject(parent), FTabs(tabs), FStrip(strip), FCloseByMouse(closeByMouse) {
  connect(&tabs, &TTabManager::PageInserted, this, &TTabStripBinding::PageInserted);
  connect(&tabs, &TTabManager::PageRemoved, this, [this](TBrowserTab* tab) { FStrip.RemovePage(tab); });
  connect(&tabs, &TTabManager::PageMoved, this, [this](TBrowserTab* tab, int index) {
    if (FStrip.PageIndexOf(tab) != index) FStrip.MovePage(tab, index);
  });
  connect(&tabs, &TTabManager::ActivePageChanged, this, [this](TBrowserTab* tab) {
    if (tab) FStrip.SetActivePage(tab);
  });

  connect(&strip, &TVKPageControl::ActivePageChangedByUser, this, [this](QWidget* page) {
    if (auto* tab = qobject_cast<TBrowserTab*>(page)) FTabs.ActivatePage(tab);
  });
  connect(&strip, &TVKPageControl::PageShifted, this, [this](QWidget* page, int index) {
    if (auto* tab = qobject_cast<TBrowserTab*>(page)) FTabs.MovePage(tab, index);
  });
  connect(&strip, &TVKPageControl::TabMousePressed, this, &TTabStripBinding::MousePressed);
  connect(&strip, &TVKPageControl::TabDoubleClicked, this, &TTabStripBinding::DoubleClicked);
  connect(&strip, &TVKPageControl::TabRightReleased, this, &TTabStripBinding::RightReleased);
  connect(&strip, &TVKPageControl::TextDraggedOver, this, [this](int tabIndex) { FHitTab = tabIndex; });
}

void TTabStripBinding::PageInserted(TBrowserTab* tab, int pageIndex) {
  FStrip.InsertPage(tab, pageIndex, tab->TabVisible());
  Follow(tab);
}

// The strip shows what the tab says of itself, whenever that changes.
void TTabStripBinding::Follow(TBrowserTab* tab) {
  const auto showCaption = [this, tab] {
    FStrip.SetPageCaption(tab, tab->Caption());
    FStrip.SetPageHint(tab, tab->StripHint());
  };
  showCaption();
  FStrip.SetPageImageIndex(tab, tab->ImageIndex());
  FStrip.SetPageTag(tab, tab->Tag());
  connect(tab, &TBrowserTab::CaptionChanged, this, showCaption);
  connect(tab, &TBrowserTab::ImageIndexChanged, this, [this, tab](int index) { FStrip.SetPageImageIndex(tab, index); });
  connect(tab, &TBrowserTab::TagChanged, this, [this, tab](int tag) { FStrip.SetPageTag(tab, tag); });
  connect(tab, &TBrowserTab::TabVisibleChanged, this, [this, tab](bool visible) { FStrip.SetPageVisible(tab, visible); });
}

void TTabStripBinding::MousePressed(int tabIndex, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  FHitTab = tabIndex;
  if (tabIndex < 0) return;
  const bool middle = button == Qt::MiddleButton && FCloseByMouse.Middle;
  const bool ctrlRight = button == Qt::RightButton && (modifiers & Qt::ControlModifier) && FCloseByMouse.CtrlRight;
  if (!middle && !ctrlRight) return;
  if (ctrlRight) FSuppressTabMenu = true;
  CloseAtTab(tabIndex);
}

void TTabStripBinding::DoubleClicked(int tabIndex) {
  FHitTab = tabIndex;
  if (tabIndex >= 0 && FCloseByMouse.Double) CloseAtTab(tabIndex);
}

void TTabStripBinding::RightReleased(int tabIndex, const QPoint& globalPos) {
  if (FSuppressTabMenu) {
    FSuppressTabMenu = false;
    return;
  }
  FHitTab = tabIndex;
  TBrowserTab* tab = FTabs.ContextTab(tabIndex);
  if (tab) Q_EMIT ContextMenuRequested(tab, globalPos);
}

// Only a visible tab can be under the mouse; PageAtTab never answers a
// hidden page.
void TTabStripBinding::CloseAtTab(int tabIndex) {
  TBrowserTab* tab = qobject_cast<TBrowserTab*>(FStrip.PageAtTab(tabIndex));
  FHitTab = -1;
  if (tab && tab->TabVisible()) FTabs.CloseTab(tab);
}
