#include "shell/tab_manager/close_questions.h"

#include "browsing/tab/browser_tab.h"

void TCloseQuestions::AskToCloseTabs(const QList<TBrowserTab*>& tabs, TAnswered answered, TFinished finished) {
  auto round = std::make_shared<TRound>();
  for (TBrowserTab* tab : tabs) {
    if (FAsked.contains(tab)) continue;
    FAsked.insert(tab);
    round->Tabs.append(TAsked{tab, tab});
  }
  round->Answered = std::move(answered);
  round->Finished = std::move(finished);
  ++FOpenRounds;
  AskNext(round);
}

void TCloseQuestions::AskToCloseWindow(const QList<TBrowserTab*>& tabs, TFinished finished) {
  auto round = std::make_shared<TRound>();
  for (TBrowserTab* tab : tabs) round->Tabs.append(TAsked{tab, tab});
  round->Finished = std::move(finished);
  round->ForWindow = true;
  ++FOpenRounds;
  AskNext(round);
}

void TCloseQuestions::AskNext(const std::shared_ptr<TRound>& round) {
  while (!round->Tabs.isEmpty()) {
    const TAsked asked = round->Tabs.takeFirst();
    TWebBrowser* control = asked.Alive && asked.Alive->Browser() ? asked.Alive->Browser()->Control() : nullptr;
    if (!control) {
      if (!TakeAnswer(*round, asked, true)) return;
      continue;
    }
    control->RequestClose([self = QPointer(this), round, asked](bool mayClose) {
      if (self && self->TakeAnswer(*round, asked, mayClose)) self->AskNext(round);
    });
    return;
  }
  Finish(*round);
}

// Answers whether the round goes on.
bool TCloseQuestions::TakeAnswer(TRound& round, const TAsked& asked, bool mayClose) {
  if (!round.ForWindow) FAsked.remove(asked.Tab);
  if (asked.Alive && round.Answered) round.Answered(asked.Alive, mayClose);
  if (mayClose) return true;
  round.AllMayClose = false;
  if (!round.ForWindow) return true;
  Finish(round);
  return false;
}

void TCloseQuestions::Finish(TRound& round) {
  --FOpenRounds;
  if (round.Finished) round.Finished(round.AllMayClose);
}
