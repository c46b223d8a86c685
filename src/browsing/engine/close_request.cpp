/*
 * Collects the callbacks waiting on one page's close question and answers them together. Add opens
 * the question; Answer, the timeout or the destructor closes it, and whichever comes first
 * decides.
 */
#include "browsing/engine/close_request.h"

#include <QCoreApplication>
#include <QPointer>

#include "core/delayed_exec.h"

TPageCloseRequest::TPageCloseRequest(QObject* parent) : QObject(parent) {
  FTimeout.setSingleShot(true);
  FTimeout.setInterval(kTimeoutMs);
  connect(&FTimeout, &QTimer::timeout, this, [this] { Answer(true); });
}

TPageCloseRequest::~TPageCloseRequest() { Answer(true); }

bool TPageCloseRequest::Add(std::function<void(bool mayClose)> answer) {
  const bool opens = !Open();
  FWaiting.append(std::move(answer));
  // Callers who join later do not extend the wait.
  if (opens) FTimeout.start();
  return opens;
}

void TPageCloseRequest::Hold() { FTimeout.stop(); }

void TPageCloseRequest::Resume() {
  if (Open()) FTimeout.start();
}

// The answers belong to their callers, not to this page: they run even when
// the page goes before they are delivered.
void TPageCloseRequest::Answer(bool mayClose) {
  if (!Open()) return;
  FTimeout.stop();
  TVKDelayedExec::Run(QCoreApplication::instance(), 0,
                      [self = QPointer(this), answers = std::exchange(FWaiting, {}), mayClose] {
                        if (self) self->FLeavingAsAgreed = mayClose;
                        for (const auto& answer : answers) answer(mayClose);
                        // An answer may have destroyed the page, so self is tested again.
                        if (self) self->FLeavingAsAgreed = false;
                      });
}
