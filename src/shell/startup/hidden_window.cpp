#include "shell/startup/hidden_window.h"

#include "shell/startup/startup_state.h"

TVKHiddenWin::TVKHiddenWin(QObject* parent)
    : QObject(parent), FChannel(new TInstanceChannel(QString::fromLatin1(kHiddenWindowClassName), this)) {
  connect(FChannel, &TInstanceChannel::RequestReceived, this, &TVKHiddenWin::HandleRecord);
}

TVKHiddenWin::~TVKHiddenWin() = default;

TListenResult TVKHiddenWin::Listen() { return FChannel->Listen(); }

void TVKHiddenWin::SetOpenRequestHandler(TOpenRequestHandler handler) { FHandler = std::move(handler); }

void TVKHiddenWin::HandleRecord(const TInstanceRecord& record) {
  if (!FHandler) {
    StartupState().StorePendingAddress(record.Address);
    return;
  }
  // No exception may cross the event loop; the forwarder still gets its answer.
  try {
    FHandler(record.Address, record.Kind == TInstanceKind::NewTab);
  } catch (const std::exception&) {
  }
}
