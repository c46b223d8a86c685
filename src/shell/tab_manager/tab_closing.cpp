// Closing tabs: one, all, all but some; the sweep of pages marked Closing;
// the list of recently closed tabs; opening a KelionGroup over the tabs.

#include <QPointer>
#include <algorithm>
#include <memory>

#include "core/delayed_exec.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/tab_manager/tab_manager.h"
#include "util/url_strings.h"

namespace {
constexpr int kSweepDelayMs = 2000;

QString BlankCaption() { return Language().GetGlobalText(QStringLiteral("Blank")); }

// Restores a flag when the scope ends, also when an exception leaves it.
class TFlagRestorer {
 public:
  TFlagRestorer(bool& flag, bool value) : FFlag(flag), FSaved(flag) { FFlag = value; }
  ~TFlagRestorer() { FFlag = FSaved; }
  TFlagRestorer(const TFlagRestorer&) = delete;
  TFlagRestorer& operator=(const TFlagRestorer&) = delete;

 private:
  bool& FFlag;
  bool FSaved;
};
}  // namespace

// The tab that follows a closing active tab: its left neighbour, or its
// right one when it is the first page.
TBrowserTab* TTabManager::SuccessorOf(const TBrowserTab* closing) const {
  return NeighbourOf(closing, PageIndexOf(closing) == 0 ? 1 : -1);
}

void TTabManager::ActivateSuccessor(TBrowserTab* closing) {
  if (TBrowserTab* successor = SuccessorOf(closing)) ActivatePage(successor);
}

void TTabManager::DestroyTab(TBrowserTab* tab) { FreePage(tab); }

// The page leaves the model at once and is deleted from the event loop: the
// call often comes from inside one of the tab's own events. An active page
// hands the front to its successor before it goes, so the views never show
// the front without a page.
void TTabManager::FreePage(TBrowserTab* tab) {
  if (PageIndexOf(tab) < 0) return;
  const bool wasActive = tab == FActive;
  if (wasActive) SetActive(SuccessorOf(tab));
  FPages.removeAll(tab);
  disconnect(tab, &QObject::destroyed, this, nullptr);
  Q_EMIT PageRemoved(tab);
  tab->deleteLater();
  if (wasActive) TabChanged();
}

void TTabManager::CloseTab(TBrowserTab* tab) {
  if (FGroupOpening || PageIndexOf(tab) < 0) return;
  FCloseQuestions->AskToCloseTabs({tab}, [this](TBrowserTab* asked, bool mayClose) {
    if (mayClose) CloseTabNow(asked);
  });
}

void TTabManager::CloseTabNow(TBrowserTab* tab) {
  if (PageIndexOf(tab) < 0) return;
  RememberClosedTab(tab);
  // A page without a tab (still waiting for its first address) has nothing
  // to reset: as the last visible tab it would stay, hidden, as the active
  // page.
  if (!tab->TabVisible()) {
    tab->Closing = true;
    FreePage(tab);
    return;
  }
  tab->Close();
}

void TTabManager::RememberClosedTab(TBrowserTab* tab) {
  if (!tab) return;
  const QString address = tab->LocationURL();
  const QString title = tab->CaptionText().trimmed();
  if (address == kBlankAddress || address.isEmpty() || title.isEmpty()) return;
  while (FClosedTabs.size() >= kClosedTabsLimit) FClosedTabs.removeFirst();
  // The title is the entry's name: an "=" in it would end the name early.
  FClosedTabs.append(QString(title).remove(u'=') + u'=' + address);
}

QString TTabManager::TakeNewestClosedTab() {
  if (FClosedTabs.isEmpty()) return QString();
  return EntryValue(FClosedTabs.takeLast());
}

void TTabManager::SweepClosedTabs() {
  for (int index = FPages.size() - 1; index >= 0; --index) {
    if (index < FPages.size() && FPages[index]->Closing) FreePage(FPages[index]);
  }
}

void TTabManager::SweepClosing() { TVKDelayedExec::Run(this, kSweepDelayMs, [this] { SweepClosedTabs(); }); }

TBrowserTab* TTabManager::ContextTab(int hitTabIndex) {
  SweepClosedTabs();
  return PageAtTab(hitTabIndex);
}

// Close All.

void TTabManager::ResetToBlank(TBrowserTab* tab) {
  RememberClosedTab(tab);
  ActivatePage(tab);
  // A group entry that locks itself once navigated would lock the blank page.
  tab->LockAfterNavigate = false;
  tab->SetLocked(false);
  tab->NavigateTo(kBlankAddress);
  tab->SetStickyTitle(QString());
  tab->SetCaptionText(BlankCaption());
}

// The page Close All keeps: the first one that stays anyway (current or
// marked HideFromCloseAll), else the first visible page, which is reset to
// blank. A page still waiting, hidden, for its first navigation is not kept:
// it would leave the strip without a visible tab.
TBrowserTab* TTabManager::KeptPageForCloseAll(TBrowserTab* current) const {
  for (TBrowserTab* tab : FPages)
    if (tab == current || tab->HideFromCloseAll) return tab;
  const auto visible = std::find_if(FPages.begin(), FPages.end(), [](TBrowserTab* tab) { return tab->TabVisible(); });
  return visible == FPages.end() ? nullptr : *visible;
}

bool TTabManager::ConfirmedCloseAll() {
  if (!Options().GetBool(TBoolOption::ConfirmCloseAll)) return true;
  bool dontAskAgain = false;
  const bool proceed = FHost.ConfirmCloseAll(dontAskAgain);
  if (dontAskAgain) Options().SetBool(TBoolOption::ConfirmCloseAll, false);
  return proceed;
}

void TTabManager::CloseAllTabs(bool silent, bool fromGesture) {
  // The gesture that asked for this ends with the strokes already made; the
  // tabs track no gestures of their own yet.
  Q_UNUSED(fromGesture);
  if (!silent && !ConfirmedCloseAll()) return;
  CloseAllExcept(nullptr, true);
}

void TTabManager::CloseAllKeepCurrent() {
  if (FActive && ConfirmedCloseAll()) CloseAllExcept(FActive, true);
}

// Closes every page but current and those marked HideFromCloseAll; the kept
// page is reset to blank when it is neither. The kept page (or current) is in
// front at the end, unless a page chose to stay: that one is, as its
// question brought it there. askPages false closes at once.
void TTabManager::CloseAllExcept(TBrowserTab* current, bool askPages, std::function<void(TBrowserTab*)> then) {
  if (FGroupOpening) return;
  SweepClosedTabs();
  const auto stays = [current](const TBrowserTab* tab) { return tab == current || tab->HideFromCloseAll; };
  TBrowserTab* kept = KeptPageForCloseAll(current);
  const QPointer<TBrowserTab> front(current ? current : kept);
  if (front) ActivatePage(front);
  QList<TBrowserTab*> closing;
  if (kept && !stays(kept)) closing << kept;
  for (int index = FPages.size() - 1; index >= 0; --index)
    if (FPages[index] != kept && !stays(FPages[index])) closing << FPages[index];

  auto resetKept = std::make_shared<QPointer<TBrowserTab>>();
  const auto answered = [this, kept, resetKept](TBrowserTab* tab, bool mayClose) {
    if (!mayClose) return;
    if (tab == kept) {
      ResetToBlank(tab);
      *resetKept = tab;
    } else if (FPages.size() > 1) {
      CloseRemembered(tab);
    }
  };
  const auto finished = [this, front, resetKept, then = std::move(then)](bool allMayClose) {
    if (allMayClose && front) ActivatePage(front);
    if (then) then(resetKept->data());
  };
  if (askPages) {
    FCloseQuestions->AskToCloseTabs(closing, answered, finished);
    return;
  }
  for (TBrowserTab* tab : closing) answered(tab, true);
  finished(true);
}

void TTabManager::CloseRemembered(TBrowserTab* tab) {
  if (PageIndexOf(tab) < 0) return;
  RememberClosedTab(tab);
  tab->Close();
}

void TTabManager::ClosePages(QList<TBrowserTab*> ticked) {
  if (FGroupOpening) return;
  ticked.removeIf([this](TBrowserTab* tab) { return PageIndexOf(tab) < 0; });
  std::sort(ticked.begin(), ticked.end(),
            [this](TBrowserTab* a, TBrowserTab* b) { return PageIndexOf(a) > PageIndexOf(b); });
  FCloseQuestions->AskToCloseTabs(ticked, [this](TBrowserTab* tab, bool mayClose) {
    if (mayClose) CloseRemembered(tab);
  });
}

// Pages marked Closing are on their way out already.
void TTabManager::AskPagesToCloseWindow(std::function<void(bool allMayClose)> done) {
  QList<TBrowserTab*> pages;
  for (TBrowserTab* tab : FPages)
    if (!tab->Closing) pages << tab;
  FCloseQuestions->AskToCloseWindow(pages, std::move(done));
}

// KelionGroups.

// With closeOthers the pages are asked whether they may leave, as Close All
// asks them, and the group opens once they all answered: its first entry
// goes into the kept tab once that is blank; pages that chose to stay keep
// their tabs among the group's.
void TTabManager::OpenKelionGroup(const QList<QPair<QString, QString>>& entries, bool closeOthers, bool restored,
                                  bool askPages) {
  if (entries.isEmpty() || FGroupOpening) return;
  if (!closeOthers) {
    OpenGroupEntries(entries, nullptr, restored);
    return;
  }
  CloseAllExcept(nullptr, askPages, [this, entries, restored](TBrowserTab* resetKept) {
    OpenGroupEntries(entries, resetKept, restored);
  });
}

void TTabManager::OpenGroupEntries(const QList<QPair<QString, QString>>& entries, TBrowserTab* firstTab,
                                   bool restored) {
  // Every tab goes to the end, so the tabs stand in the group's order.
  TFlagRestorer atEnd(FSettings.NewAtEnd, true);
  TFlagRestorer opening(FGroupOpening, true);
  for (int index = 0; index < entries.size(); ++index) {
    TBrowserTab* tab = index == 0 ? firstTab : nullptr;
    if (!tab) tab = FSettings.NewInFront ? NewTab() : NewTabBehind();
    OpenGroupEntry(tab, entries[index].first, entries[index].second, restored);
  }
}

void TTabManager::OpenGroupEntry(TBrowserTab* tab, const QString& name, const QString& address, bool restored) {
  if (restored) tab->SkipProgressIcon = true;
  const QString stickyTitle = StartsWith(name, QStringLiteral("blank")) ? QString() : name;
  if (!stickyTitle.isEmpty()) tab->SetStickyTitle(stickyTitle);
  QString target = address;
  if (StartsWith(target, QStringLiteral("*"))) {
    target.remove(0, 1);
    tab->LockAfterNavigate = true;
  }
  tab->OpenAddress(target);
}
