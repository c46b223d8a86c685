#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

// The open question to one page whether it may close, and everyone waiting
// for its answer. Answers go out once, from the event loop, never from inside
// the engine's call that brought them. A page that gives no answer within
// kTimeoutMs is taken to agree, so a hung page cannot keep its tab or the
// window open; the wait stops while the person is being asked.
class TPageCloseRequest : public QObject {
 public:
  static constexpr int kTimeoutMs = 3000;

  explicit TPageCloseRequest(QObject* parent);
  // The waiting answers hear that the page may close: it is gone.
  ~TPageCloseRequest() override;

  // Adds a waiting answer; true when it opened the question (the page is to
  // be asked now), false when it joined one already open.
  bool Add(std::function<void(bool mayClose)> answer);
  bool Open() const { return !FWaiting.isEmpty(); }
  // The person is being asked: no timeout until Resume.
  void Hold();
  void Resume();
  // Closes the question; the waiting answers run from the event loop.
  void Answer(bool mayClose);
  // True while answers that let the page close are running.
  bool LeavingAsAgreed() const { return FLeavingAsAgreed; }

 private:
  QList<std::function<void(bool)>> FWaiting;
  QTimer FTimeout;
  bool FLeavingAsAgreed = false;
};
