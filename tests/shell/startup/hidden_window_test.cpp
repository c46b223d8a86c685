#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <future>

#include "platform/instance_channel.h"
#include "shell/startup/command_line.h"
#include "shell/startup/hidden_window.h"
#include "shell/startup/roles.h"
#include "shell/startup/startup_state.h"

namespace {
struct TOpenRequest {
  QString Address;
  bool NewTab;
  bool operator==(const TOpenRequest&) const = default;
};

void PrintTo(const TOpenRequest& request, std::ostream* out) {
  *out << request.Address.toStdString() << (request.NewTab ? " (new tab)" : " (current tab)");
}

// Runs the event loop while a later start, on another thread, forwards.
template <typename Forward>
auto WhileForwarding(Forward forward) {
  auto result = std::async(std::launch::async, forward);
  while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents();
  return result.get();
}

int Forward(const QStringList& arguments) {
  return WhileForwarding([arguments] { return RunForwarder(ParseCommandLine(arguments)); });
}

// Sends raw bytes as a record; the answer byte (0 handled, 1 dropped).
QByteArray SendRaw(const QByteArray& bytes) {
  return WhileForwarding([bytes] {
    QLocalSocket socket;
    socket.connectToServer(InstanceChannelPath(kHiddenWindowClassName));
    socket.waitForConnected(1000);
    socket.write(bytes);
    socket.waitForBytesWritten(1000);
    socket.waitForReadyRead(5000);
    return socket.readAll();
  });
}

class HiddenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    StartupState() = TStartupState();
    ASSERT_EQ(FWindow.Listen(), TListenResult::Listening);
  }
  void ListenForRequests() {
    FWindow.SetOpenRequestHandler(
        [this](const QString& address, bool newTab) { FRequests.push_back({address, newTab}); });
  }
  TVKHiddenWin FWindow;
  std::vector<TOpenRequest> FRequests;
};
}  // namespace

TEST_F(HiddenWindow, ForwardedStartsReachTheMainWindowWithTheirTab) {
  ListenForRequests();
  Forward({"a", "b"});
  Forward({"--samepage", "http://x/"});
  Forward({});
  const std::vector<TOpenRequest> expected{{"a b", true}, {"http://x/", false}, {"", true}};
  EXPECT_EQ(FRequests, expected);
  TVKHiddenWin later;
  EXPECT_TRUE(DecideRoleNow(ParseCommandLine({}), later) == TProcessRole::Forwarder);
}

TEST_F(HiddenWindow, MalformedRecordIsDroppedAndTheNextOneStillArrives) {
  ListenForRequests();
  QByteArray unknownKind = EncodeInstanceRecord({TInstanceKind::NewTab, "http://x/"});
  unknownKind[0] = 7;
  EXPECT_EQ(SendRaw(unknownKind), QByteArray(1, 1));
  EXPECT_EQ(SendRaw(EncodeInstanceRecord({TInstanceKind::CurrentTab, "http://y/"})), QByteArray(1, 0));
  const std::vector<TOpenRequest> expected{{"http://y/", false}};
  EXPECT_EQ(FRequests, expected);
}

TEST_F(HiddenWindow, AddressesBeforeTheMainWindowArePendingInOrder) {
  Forward({"http://first/"});
  Forward({});
  Forward({"--samepage", "http://second/"});
  EXPECT_EQ(StartupState().PendingAddress, "http://first/");
  EXPECT_EQ(StartupState().TakePendingAddresses(), QStringList({"http://first/", "http://second/"}));
  EXPECT_TRUE(StartupState().PendingAddress.isEmpty());
  EXPECT_TRUE(StartupState().TakePendingAddresses().isEmpty());
}

TEST_F(HiddenWindow, SecondBrowserCannotTakeTheChannel) {
  TVKHiddenWin second;
  EXPECT_EQ(second.Listen(), TListenResult::InstanceRunning);
}
