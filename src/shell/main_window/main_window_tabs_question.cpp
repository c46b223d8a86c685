// The crash loop's question: which of the saved tabs to open again.

#include "browsing/tab/browser_tab.h"
#include "core/delayed_exec.h"
#include "settings/data_files.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/start_pages_host.h"
#include "shell/open_tabs/tabs_question.h"

namespace {
QString QuestionPageUrl() { return MakerPageUrl(QStringLiteral("restore.html")); }
}  // namespace

void TfrmMain::AskWhichTabs(TBrowserTab* tab, const QStringList& openTabLines) {
  FTabsQuestion = std::make_unique<TTabsQuestion>(openTabLines);
  FTabsQuestionTab = tab;
  tab->NavigateTo(FTabsQuestion->PageAddress(QuestionPageUrl()));
}

// The question is open while its tab shows it: closing that tab, or going
// elsewhere in it, leaves the question unanswered, and the tabs are saved
// again from then on.
bool TfrmMain::TabsQuestionOpen() {
  if (FTabsQuestion && (!FTabsQuestionTab || FTabsQuestionTab->Closing)) FTabsQuestion.reset();
  return FTabsQuestion != nullptr;
}

// Called for every address the active tab goes to while the question is
// open; only the question's own tab can answer it, so that a page or an
// address typed in another tab cannot. The question page itself and its
// answer are no addresses to remember. The answer is carried out after the
// navigation's own callback has returned, since it reloads and opens tabs.
bool TfrmMain::TakeTabsAnswer(const QString& url) {
  if (!TabsQuestionOpen() || GetActivePage() != FTabsQuestionTab) return false;
  if (url.startsWith(QuestionPageUrl() + u'#')) return true;
  const std::optional<TTabsAnswer> answer = FTabsQuestion->AnswerIn(QuestionPageUrl(), url);
  if (!answer) {
    FTabsQuestion.reset();
    return false;
  }
  FTabsQuestion.reset();
  TVKDelayedExec::Run(this, 0, [this, chosen = *answer] { OpenChosenTabs(chosen); });
  return true;
}

// The first chosen tab goes into the question's tab (when it is still
// there), the others behind it as the start restores tabs; none chosen
// starts fresh on the home page.
void TfrmMain::OpenChosenTabs(const TTabsAnswer& answer) {
  TMainStartPages host(*this);
  if (FTabsQuestionTab) FTabs->ActivatePage(FTabsQuestionTab);
  const TStartTab first = FTabsQuestionTab ? TStartTab::Active : TStartTab::New;
  FTabsQuestionTab.clear();
  if (answer.Addresses.isEmpty()) {
    host.GoHome(first);
  } else {
    host.OpenAddress(first, answer.Addresses.first(), true);
    for (qsizetype i = 1; i < answer.Addresses.size(); ++i) host.OpenAddress(TStartTab::New, answer.Addresses[i], true);
  }
}
