#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class TBrowserTab;

// Asks the pages of tabs whether they may close, one page after another, so
// that the person sees one leave question at a time (each page brings its tab
// to the front for it). The close goes on as the answers arrive, from the
// event loop; nothing waits in a loop of its own.
class TCloseQuestions : public QObject {
 public:
  using TAnswered = std::function<void(TBrowserTab* tab, bool mayClose)>;
  using TFinished = std::function<void(bool allMayClose)>;

  explicit TCloseQuestions(QObject* parent) : QObject(parent) {}

  // Closing tabs: asks the tabs in this order, leaving out those another
  // close is asking already (their answer belongs to it). answered runs for
  // each tab still there; finished, if given, after the last answer.
  void AskToCloseTabs(const QList<TBrowserTab*>& tabs, TAnswered answered, TFinished finished = {});
  // Closing the window: asks every tab in this order and stops at the first
  // whose page stays; finished tells whether all may close.
  void AskToCloseWindow(const QList<TBrowserTab*>& tabs, TFinished finished);
  // Some pages' answers are still awaited.
  bool Waiting() const { return FOpenRounds > 0; }

 private:
  struct TAsked {
    const TBrowserTab* Tab;  // only compared: the tab may be gone
    QPointer<TBrowserTab> Alive;
  };
  struct TRound {
    QList<TAsked> Tabs;
    TAnswered Answered;
    TFinished Finished;
    bool ForWindow = false;
    bool AllMayClose = true;
  };

  void AskNext(const std::shared_ptr<TRound>& round);
  bool TakeAnswer(TRound& round, const TAsked& asked, bool mayClose);
  void Finish(TRound& round);

  QSet<const TBrowserTab*> FAsked;
  int FOpenRounds = 0;
};
