#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/instance_channel.h"

// The class name by which later starts find the running browser.
inline constexpr char kHiddenWindowClassName[] = "{VarkelionHidden-0F2B2465-6506-462A-9E01-CC67792CCCD4}";

// Opens an address handed over by a later start: newTab true for kind 1 (a
// new tab), false for kind 2 (the current tab). An empty address only
// raises the window. It shows its own failures: an exception that still
// comes out is dropped here, since the forwarder waits for the answer.
using TOpenRequestHandler = std::function<void(const QString& address, bool newTab)>;

// The browser's end of the inter-instance channel. Records arrive on the UI
// thread and are handled before the forwarder gets its answer. Until the
// main window sets its handler, addresses are kept in StartupState() as
// pending addresses.
class TVKHiddenWin : public QObject {
  Q_OBJECT

 public:
  explicit TVKHiddenWin(QObject* parent = nullptr);
  ~TVKHiddenWin() override;

  // Claims the channel named kHiddenWindowClassName: listens unless a live
  // browser already does (see TInstanceChannel::Listen).
  TListenResult Listen();

  // The main window's OpenRequest; an empty handler goes back to keeping
  // addresses as pending.
  void SetOpenRequestHandler(TOpenRequestHandler handler);

 private:
  void HandleRecord(const TInstanceRecord& record);
  TInstanceChannel* FChannel;
  TOpenRequestHandler FHandler;
};
